#pragma once

/// The loading of the files without which there is no game. Each function tells whether it succeeded; if not, it has
/// put up the error scene with the name of the file and what is wrong with it.
namespace verdalune::packaged {

bool loadTexts();
bool loadOperations();

/// The design data that comes with the game, read anew under every answer to "get_all".
bool loadCatalogue();

/// The catalogue of local mode: the packaged design data under a packaged copy of the server's answer.
bool loadLocalCatalogue();

/// The farm of local mode: the saved one, if it is wanted and usable, or else the packaged one.
bool loadLocalFarm();

} // namespace verdalune::packaged
