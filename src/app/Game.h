#pragma once

// Everything a feature's view needs of the engine and the frame. For source files; headers include less.
#include "app/GameManager.h"
#include "app/NotificationHandler.h"
#include "app/Shortcuts.h"
#include "app/panel/PanelManager.h"
#include "app/scene/OrvSceneManager.h"
#include "app/topbar/TopBarManager.h"
#include "engine/core/Error.h"
#include "engine/device/Prefs.h"
#include "engine/mvc/Facade.h"
#include "engine/ui/Ui.h"
#include "model/GameMainModel.h"
#include "resources/ResMgr.h"
#include "resources/audio/AudioManager.h"
