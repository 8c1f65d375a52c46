#pragma once
// The effects that more than one minigame plays, by name; an effect of one game alone is named in its scene.

namespace minigame {

inline constexpr const char* kGameOverSound = "minigame_common/sound/GameOver.mp3";
inline constexpr const char* kLevelUpSound = "minigame_common/sound/LevelUp.mp3";
inline constexpr const char* kMouseMissSound = "minigame_common/sound/MouseMiss.mp3";
inline constexpr const char* kComboSound = "minigame_common/sound/ZHero_Combo_success.mp3";

}  // namespace minigame
