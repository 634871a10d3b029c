# SPDX-License-Identifier: MIT
# A test that runs away fails by itself instead of taking the machine's memory: every test's command starts under
# an address-space limit of its own, TARNWICK_TEST_LIMIT (bytes) prefixed to it as ${tarnwick_memory_limit}. None
# under the sanitizers, which reserve terabytes of address space for their shadow memory.
set(TARNWICK_TEST_LIMIT 2147483648 CACHE STRING "Address-space limit of each test, in bytes")
if(TARNWICK_SANITIZE)
  set(tarnwick_memory_limit)
else()
  find_program(TARNWICK_PRLIMIT prlimit HINTS /usr/bin REQUIRED)
  set(tarnwick_memory_limit ${TARNWICK_PRLIMIT} --as=${TARNWICK_TEST_LIMIT})
endif()
