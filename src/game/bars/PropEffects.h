// What each prop does to the level while it runs, and how its end takes that back.
#pragma once

// Applies prop `propIndex` (0 to 4) to the level being played.
void applyPropEffect(int propIndex);
// Takes back what applyPropEffect did, for the props that last; the others do nothing.
void undoPropEffect(int propIndex);
