// Anchors the game library so it always has an object file; the game's components register themselves.
namespace emberhollow {
int GameModuleAnchor = 0;
}
