#pragma once
// The project's libraries of opening types, glazing and frames (library kind 3), as the windows
// reach them: they live in a folder above this one, so the program's start-up installs how to
// reach them and tests install containers of their own. Each is asked for at every use, so a
// library released and made again is never reached through a stale pointer. Without an
// installed access no item is found.

#include <functional>
#include <string_view>

class ObjetoBase;

struct AccesoLibreriasVentana {
    std::function<ObjetoBase*()> huecos;
    std::function<ObjetoBase*()> acristalamientos;
    std::function<ObjetoBase*()> marcos;
};

// Forgotten when the singletons are released.
void PonerLibreriasVentana(AccesoLibreriasVentana acceso);

// The item of the library whose name is the text; null when none.
ObjetoBase* BuscarHuecoProyecto(std::string_view nombre);
ObjetoBase* BuscarMarcoProyecto(std::string_view nombre);
// The glazing whose full name is the text; null when none.
ObjetoBase* BuscarAcristalamientoProyecto(std::string_view nombreCompleto);
