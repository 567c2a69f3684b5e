#pragma once
// Gives the walls, a folder below, the project's constructions library (kind 3). The program's
// start-up calls it once; the release of the singletons forgets it.

void InstalarConstruccionesMuros();
