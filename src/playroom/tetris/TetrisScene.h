#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class LocationLayout;
class TetrisGame;

// The colour Tetris game as its layout places it: the board view with its template cell, the
// hold-to-fall-faster button, the on-screen controls and the game-over screen on the canvas, and
// the game component with every reference set. Not started: its host calls StartGame.
TetrisGame& buildTetrisGame(plat::Engine& engine, const LocationLayout& layout, plat::GameObject& canvas);
// The same inside a scene that hosts it (a location): under parent, with a canvas of its own below
// the game's object, so the controls show and hide with the game.
TetrisGame& buildHostedTetrisGame(plat::Engine& engine, const LocationLayout& layout,
                                  plat::GameObject& parent);
std::filesystem::path tetrisLayoutPath();

} // namespace game
