#pragma once
// The registrations of the program's start-up, for the tests and benchmarks that import whole
// projects.

#include "geometry/principal/programa_escritorio.h"
