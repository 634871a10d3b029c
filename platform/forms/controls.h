// SPDX-License-Identifier: MIT
#pragma once
// Every control kind the stored layout can name.
#include "button.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "panel.h"
#include "radiogroup.h"
#include "shape.h"
#include "statictext.h"
#include "trackbar.h"
