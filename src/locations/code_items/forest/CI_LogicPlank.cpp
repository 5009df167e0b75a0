/*
 * Looks a start cell up in the precomputed masks, without ever inserting one.
 */
#include "locations/code_items/forest/CI_LogicPlank.h"

namespace game {

int CI_LogicPlank::getBoardPos(int startIndex) const {
    const auto it = allPosOnBoard.find(startIndex);
    return it == allPosOnBoard.end() ? 0 : it->second;
}

} // namespace game
