/*
 * Lists the objects under a keyword, and finds where a wall's text ends, by moving the reader's
 * single cursor from header to header. The functions that move it do so under a CursorGuardado, so
 * the caller's own position survives. VentanasDeMuro and PrimerHuecoDeMuro first ask FinDeMuro for
 * the end of the wall and then list the headers between the two positions.
 */
#include "engine/checks/objetos_en_texto.h"

#include <algorithm>

#include "common/leer_bdl.h"

namespace motor {

namespace {

// Puts the reader's cursor back as it was once the walk is done.
class CursorGuardado {
  public:
    // The position is read here, so the guard must be built before the function that holds it
    // first moves the cursor; the destructor then restores it on early returns too.
    explicit CursorGuardado(LeerBDL& lector) : lector_(lector), cursor_(lector.ObtenerCursor()) {}
    CursorGuardado(const CursorGuardado&) = delete;
    CursorGuardado& operator=(const CursorGuardado&) = delete;
    ~CursorGuardado() { lector_.PonerCursor(cursor_); }

  private:
    LeerBDL& lector_;
    std::size_t cursor_;
};

}  // namespace

std::vector<ObjetoEnTexto> ObjetosEnTramo(LeerBDL& lector, std::size_t desde, std::size_t hasta,
                                          std::string_view palabra) {
    const CursorGuardado guardado(lector);
    std::vector<ObjetoEnTexto> objetos;
    const int n = lector.ContarObjetosHasta(desde, hasta, palabra);
    objetos.reserve(static_cast<std::size_t>(std::max(n, 0)));
    lector.PonerCursor(desde);
    // The count already applies hasta, so the loop tests no positions; a reader that runs out
    // sooner just ends the list early.
    for (int i = 0; i < n; ++i) {
        ObjetoEnTexto objeto;
        if (!lector.SiguienteNombreObjeto(palabra, objeto.nombre)) {
            break;
        }
        // The cursor stops one character into the header's keyword.
        objeto.cabecera = lector.ObtenerCursor() - 1;
        objetos.push_back(std::move(objeto));
    }
    return objetos;
}

std::vector<std::string> NombresEnTramo(LeerBDL& lector, std::size_t desde, std::size_t hasta,
                                        std::string_view palabra) {
    std::vector<std::string> nombres;
    for (ObjetoEnTexto& objeto : ObjetosEnTramo(lector, desde, hasta, palabra)) {
        nombres.push_back(std::move(objeto.nombre));
    }
    return nombres;
}

std::size_t SiguienteCabecera(LeerBDL& lector, std::string_view palabra, std::size_t desde) {
    const CursorGuardado guardado(lector);
    lector.PonerCursor(desde);
    std::string nombre;
    return lector.SiguienteNombreObjeto(palabra, nombre) ? lector.ObtenerCursor() - 1
                                                         : LeerBDL::npos;
}

std::size_t FinDeMuro(LeerBDL& lector, std::size_t cabecera, bool enterrado) {
    std::size_t fin = LeerBDL::npos;
    for (const std::string_view siguiente :
         {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "TROMBE-WALL", "SPACE ", "FLOOR "}) {
        // Starting one past the wall's own header keeps that header from being found as its own
        // end. The minimum relies on npos comparing above real positions.
        fin = std::min(fin, SiguienteCabecera(lector, siguiente, cabecera + 1));
    }
    if (enterrado) {
        fin = std::min(fin, SiguienteCabecera(lector, "UNDERGROUND-WALL", cabecera + 1));
    }
    return fin;
}

std::vector<std::string> VentanasDeMuro(LeerBDL& lector, std::size_t cabecera) {
    return NombresEnTramo(lector, cabecera, FinDeMuro(lector, cabecera), "WINDOW");
}

std::optional<ObjetoEnTexto> PrimerHuecoDeMuro(LeerBDL& lector, std::size_t cabecera,
                                               bool enterrado) {
    const std::size_t fin = FinDeMuro(lector, cabecera, enterrado);
    std::optional<ObjetoEnTexto> primero;
    for (const std::string_view palabra : {"WINDOW", "DOOR"}) {
        const auto huecos = ObjetosEnTramo(lector, cabecera, fin, palabra);
        // With a WINDOW at 500 and a DOOR at 300, both before fin, the second pass replaces the
        // window and the door is returned.
        if (!huecos.empty() && (!primero || huecos.front().cabecera < primero->cabecera)) {
            primero = huecos.front();
        }
    }
    return primero;
}

}  // namespace motor
