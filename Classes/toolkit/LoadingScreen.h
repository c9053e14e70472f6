#pragma once

#include "Classes/toolkit/Staging.h"

namespace game {

/// Covers `parent` with the game's name and a spinner.
void AddLoadingScreen(Node* parent);
/// Does nothing if there is none.
void RemoveLoadingScreen(Node* parent);

}  // namespace game
