// The typeface of every caption in the game.
#pragma once

inline constexpr const char* kGameFont = "GameFonts/FZY4JW--GB1-0.TTF";
