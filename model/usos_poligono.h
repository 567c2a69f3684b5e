#pragma once
// How many elements of a space use an outline: the space itself when its outline has the name,
// plus each of its enclosures whose "Poligono" is that name. Worked through the object protocol,
// so a floor counts its spaces whatever their class.

#include <string_view>

#include "common/objeto_base.h"

int ContarUsosPoligonoEspacio(const ObjetoBase& espacio, std::string_view nombrePoligono);
