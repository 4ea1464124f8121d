/*
 * Finds a skeleton's atlas by swapping the last piece of the target path: "a/b/c.json" gives
 * "a/b/skeleton.atlas.txt".
 */
#include "data/AssetDescriptor.h"

#include <sstream>

namespace verdalune::data {

std::string AssetDescriptor::getAtlashPath() const
{
    std::string folder;
    std::string lastPiece;
    std::istringstream pieces(targetPath);
    for (std::string piece; std::getline(pieces, piece, '/');) {
        // Drops leading and doubled slashes.
        if (piece.empty())
            continue;
        if (!lastPiece.empty())
            folder += lastPiece + '/';
        lastPiece = piece;
    }
    return folder + "skeleton.atlas.txt";
}

} // namespace verdalune::data
