#pragma once
// Gives the windows, a folder below, the project's libraries of opening types, glazing and
// frames (kind 3). The program's start-up calls it once; the release of the singletons forgets
// it.

void InstalarLibreriasVentanas();
