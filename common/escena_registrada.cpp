/*
 * Turns each scene call into a record appended to llamadas_, in call order, and draws nothing.
 * Additions, shading solids included, also enter their id in dibujos_ and raise its count in
 * veces_; removals undo both. The two must change together, because EliminarElemento trusts the
 * count to decide how to search the list.
 */
#include "common/escena_registrada.h"

#include <algorithm>
#include <iterator>

#include "common/coordenadas.h"

// The reference returned points into the vector and holds only until the next record is appended,
// so callers fill in the remaining fields at once.
LlamadaEscena& EscenaRegistrada::Registrar(OperacionEscena operacion, int id) {
    LlamadaEscena llamada;
    llamada.operacion = operacion;
    llamada.id = id;
    llamadas_.push_back(std::move(llamada));
    return llamadas_.back();
}

void EscenaRegistrada::RegistrarDibujo(OperacionEscena operacion, const Coordenadas& puntos, int id,
                                       int tipo, std::string_view planta, std::string_view espacio,
                                       std::string_view elemento) {
    LlamadaEscena& llamada = Registrar(operacion, id);
    llamada.tipo = tipo;
    llamada.planta = planta;
    llamada.espacio = espacio;
    llamada.elemento = elemento;
    // The points are copied, so the record stays valid after the caller changes or destroys its
    // outline.
    for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
        llamada.puntos.emplace_back(puntos.X(i), puntos.Y(i), puntos.Z(i));
    }
}

void EscenaRegistrada::AnadirElemento(const Coordenadas& puntos, int id, int tipo,
                                      std::string_view planta, std::string_view espacio,
                                      std::string_view elemento, ObjetoBase* objeto) {
    RegistrarDibujo(OperacionEscena::Anadir, puntos, id, tipo, planta, espacio, elemento);
    llamadas_.back().objeto = objeto;
    dibujos_.push_back(id);
    ++veces_[id];
}

void EscenaRegistrada::ActualizarElemento(const Coordenadas& puntos, int id, int tipo,
                                          std::string_view planta, std::string_view espacio,
                                          std::string_view elemento) {
    // Recorded even when no drawing bears the id; the list of drawings does not change.
    RegistrarDibujo(OperacionEscena::Actualizar, puntos, id, tipo, planta, espacio, elemento);
}

void EscenaRegistrada::AnadirSombreamiento(const Coordenadas& puntos, int id, int tipo,
                                           std::string_view planta, std::string_view espacio,
                                           std::string_view etiqueta) {
    RegistrarDibujo(OperacionEscena::Sombreamiento, puntos, id, tipo, planta, espacio, etiqueta);
    dibujos_.push_back(id);
    ++veces_[id];
}

int EscenaRegistrada::EliminarElemento(int id) {
    // Recorded before the lookup, so a removal that finds nothing still appears among the calls.
    Registrar(OperacionEscena::Eliminar, id);
    const auto veces = veces_.find(id);
    if (veces == veces_.end()) {
        return 0;
    }
    // The first drawing of the id goes. A drawing added once is sought from the end, where a
    // command's own drawings lie, so that a large scene is not walked per removal.
    const auto dibujo = veces->second == 1
                            ? std::prev(std::find(dibujos_.rbegin(), dibujos_.rend(), id).base())
                            : std::find(dibujos_.begin(), dibujos_.end(), id);
    // The base() of a reverse iterator lies one past its element, hence the std::prev. With
    // drawings 5, 7, 5, removing 7 finds it from the end, while removing 5 takes the one in front
    // and leaves 7, 5.
    dibujos_.erase(dibujo);
    // An id whose count reaches zero leaves the map, so a further removal answers 0.
    if (--veces->second == 0) {
        veces_.erase(veces);
    }
    return id;
}

void EscenaRegistrada::MostrarTodos() {
    Registrar(OperacionEscena::MostrarTodos);
}

void EscenaRegistrada::OcultarTodos() {
    Registrar(OperacionEscena::OcultarTodos);
}

void EscenaRegistrada::MostrarPlanta(std::string_view planta) {
    Registrar(OperacionEscena::MostrarPlanta).planta = planta;
}

void EscenaRegistrada::MostrarElementos(const std::vector<std::string>& ids) {
    Registrar(OperacionEscena::MostrarElementos).ids = ids;
}

void EscenaRegistrada::ResaltarElemento(int id) {
    Registrar(OperacionEscena::Resaltar, id);
}

void EscenaRegistrada::Redibujar() {
    Registrar(OperacionEscena::Redibujar);
}

void EscenaRegistrada::SeleccionarEnArbol(int id) {
    Registrar(OperacionEscena::SeleccionarEnArbol, id);
}

void EscenaRegistrada::RestaurarColores() {
    Registrar(OperacionEscena::RestaurarColores);
}
