#pragma once
// The run of termadex: one minimum-requirements check of a building, from the six command-line
// fields (input, weather, climate zone, results, limit tables, defaults name). Returns the exit
// code; fatal errors leave as ErrorFatal.

#include <string>
#include <vector>

int EjecutarTermadex(const std::vector<std::string>& campos);
