#pragma once
// Emptying the lists that drop, from a list, the items named in the registered list of their
// kind (usually the same list).

#include "common/contenedor.h"

// Every item of `lista` that bears the name of an item of `registrada` (none when it is null) is
// taken out and destroyed.
void VaciarSegun(Contenedor& lista, const Contenedor* registrada);
