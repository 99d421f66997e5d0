# What each game folder builds on besides the engine, one line per folder (a subfolder
# belongs to its folder). The test GameModuleIncludes fails on an include of a game folder
# not listed here, on a folder without a line and on a circle in these lines, so a new
# edge is chosen, not slipped in. game/GameTypes.cpp, which registers every folder's
# types, stands above them all. A lower folder that must reach a higher one is handed a
# narrow face it declares itself (ILevelStage, IChopperPilot, IWindowLifecycle).
set(GAME_MODULE_core "")
set(GAME_MODULE_settings "")
set(GAME_MODULE_save core)
set(GAME_MODULE_flow core save settings)
set(GAME_MODULE_input core)
set(GAME_MODULE_audio core save settings)
set(GAME_MODULE_chopper audio core settings)
set(GAME_MODULE_characters chopper core flow input save settings)
set(GAME_MODULE_camera characters core settings)
set(GAME_MODULE_stage characters chopper core flow save settings ui)
set(GAME_MODULE_ui audio characters chopper core flow input save settings)
set(GAME_MODULE_debug camera core flow save settings ui)
set(GAME_MODULE_sandbox characters chopper core flow input)
set(GAME_MODULE_autoplay characters chopper core input save settings ui)
