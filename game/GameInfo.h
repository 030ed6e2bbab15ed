#pragma once

// Global namespace, like the rest of the game.

// The window title and the name the game goes by in logs.
const char* gameTitle();


