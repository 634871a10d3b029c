# SPDX-License-Identifier: MIT
# The protections Debian's hardening=+all gives, for a Release build made outside a distribution's build: a
# distribution passes its own flags (Debian's build type is None), and the sanitizers bring their own checks.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

option(TARNWICK_HARDENING "Build Release with fortified calls, stack protection, PIE and full RELRO" ON)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(TARNWICK_HARDENING AND CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT TARNWICK_SANITIZE
   AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  # _FORTIFY_SOURCE needs the optimiser, which Release has; a level set elsewhere is replaced, not redefined.
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "HAVE${flag}" have)
    check_cxx_compiler_flag(${flag} ${have})
    if(${have})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(-Wl,-z,relro,-z,now)
endif()
