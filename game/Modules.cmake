# What each game folder builds on besides the engine, one line per folder (a subfolder
# belongs to its folder). The test GameModuleIncludes fails on an include of a game folder
# not listed here, and on a folder without a line, so a new edge is chosen, not slipped
# in. game/GameTypes.cpp, which registers every folder's types, stands above them all.
#
# The circles still in this graph are debts, not a pattern: core's level flow
# (GameManager, LaunchSceneHandler) reaches up to save, stage and debug; chopper and
# characters know each other (the cockpit asks the enemy it belongs to); stage, debug and
# ui reach one another through the windows. Do not add more.
set(GAME_MODULE_core save settings stage debug)
set(GAME_MODULE_settings "")
set(GAME_MODULE_save core)
set(GAME_MODULE_input core)
set(GAME_MODULE_audio core save settings)
set(GAME_MODULE_chopper audio characters core settings)
set(GAME_MODULE_characters chopper core input save settings)
set(GAME_MODULE_camera characters core settings)
set(GAME_MODULE_stage characters chopper core save settings ui)
set(GAME_MODULE_ui audio characters chopper core input save settings)
set(GAME_MODULE_debug camera core save settings ui)
set(GAME_MODULE_sandbox characters chopper core input)
set(GAME_MODULE_autoplay characters chopper core input save settings ui)
