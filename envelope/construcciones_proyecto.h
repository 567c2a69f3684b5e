#pragma once
// The project's constructions library (library kind 3), as the walls reach it: it lives in a
// folder above this one, so the program's start-up installs how to reach it and tests install a
// container of their own. Without one no construction is found.

#include <functional>
#include <string_view>

class ObjetoBase;

using AccesoConstrucciones = std::function<ObjetoBase*()>;

// Forgotten when the singletons are released.
void PonerConstruccionesProyecto(AccesoConstrucciones acceso);
// The library, or null.
ObjetoBase* ConstruccionesProyecto();

// The construction whose short name is the text; null when none.
ObjetoBase* BuscarConstruccionPorNombre(std::string_view nombre);
// The construction whose full name is the text, else the one whose short name is; null when
// none. A wall keeps the full name, but one set by hand may hold the short name.
ObjetoBase* BuscarConstruccionDeMuro(std::string_view nombre);
// "Nombre completo" of the construction.
std::string NombreCompletoDe(const ObjetoBase& construccion);
