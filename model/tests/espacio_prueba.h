#pragma once
// A space on a floor of the building, created through the floor's factory as the project import
// creates it, and read from its SPACE keys.

#include <gtest/gtest.h>

#include <string>

#include "common/contenedor.h"
#include "common/leer_bdl.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "model/tipos_modelo.h"

// The floor "P1" of the building (created when missing), its space height given.
inline Planta& PlantaDePrueba(const std::string& alturaEspacios = "2.75") {
    Edificio& edificio = ObtenerEdificio("Edificio");
    if (auto* planta = dynamic_cast<Planta*>(edificio.BuscarPorNombre("P1"))) {
        return *planta;
    }
    RegistrarTiposModelo();
    edificio.CrearHijoConNombre("P1", 1, false);
    auto& planta = dynamic_cast<Planta&>(*edificio.BuscarPorNombre("P1"));
    planta.PonerTexto("AlturaEspacios", alturaEspacios);
    return planta;
}

inline Espacio& EspacioEnPlanta(const std::string& nombre, Planta& planta = PlantaDePrueba()) {
    RegistrarTiposModelo();
    const std::string creado = planta.CrearHijoConNombre(nombre, 2, false);
    return dynamic_cast<Espacio&>(*planta.BuscarPorNombre(creado));
}

// Reads the space's block out of a project text, as the import cuts it.
inline void LeerEspacio(Espacio& espacio, const std::string& texto) {
    const auto proyecto = LeerBDL::CrearDeTexto("$ proyecto\n" + texto);
    bool encontrado = false;
    const auto bloque =
        LeerBDL::CrearDeObjeto(*proyecto, "SPACE ", espacio.ObtenerNombre(), encontrado);
    ASSERT_TRUE(encontrado);
    espacio.LeerDeBDL(*bloque);
}

// A SPACE block of the space with the keys, one a line.
inline std::string Bloque(const std::string& nombre, const std::string& claves) {
    return "\"" + nombre + "\" = SPACE\n" + claves + "\n   ..\n";
}

inline std::string Texto(const ObjetoBase& o, std::string_view nombre) {
    std::string t = "<sin respuesta>";
    o.ObtenerTexto(nombre, t);
    return t;
}

inline PropiedadColor Color(const ObjetoBase& o, std::string_view nombre) {
    PropiedadColor c = 0x123456;
    o.ObtenerColor(nombre, c);
    return c;
}
