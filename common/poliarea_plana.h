#pragma once
// The one-contour polygon of the polygon classes that outlines and point lists measure
// themselves with, in the interactive program's variant; not yet prepared.

#include <memory>
#include <span>

#include "engine/core/geometria3.h"
#include "engine/core/poliarea.h"

std::unique_ptr<PoliArea> PoliAreaDePuntos(std::span<const Point3> puntos);
