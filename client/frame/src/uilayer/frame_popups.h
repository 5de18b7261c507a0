#pragma once
// The popups the frame object makes and feeds; they live with the other windows.
#include "frame/src/uilayer/frame_windows.h"
