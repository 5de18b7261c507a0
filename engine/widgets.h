#pragma once
// Every widget of the engine, for code that builds screens.
#include "engine/animate.h"
#include "engine/armature.h"
#include "engine/button.h"
#include "engine/edit_box.h"
#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/progress.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/widget.h"
