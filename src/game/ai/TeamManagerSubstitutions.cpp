// Substitutions at a stoppage.
//
// Placeholder: the substitutions chosen on the bench are not applied yet.
#include "game/ai/TeamManager.h"

bool TeamManager::ApplySubstitutions()
{
    return false;
}
