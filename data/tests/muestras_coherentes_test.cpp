// The engine's sample house (vivienda.inp with the catalogue) and the desktop program's sample
// project describe one building: the same floors, spaces, walls, windows and constructions. Each
// file is reduced to lines "where: what"; the project's additions are named and then set aside.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/leer_bdl.h"
#include "data/tests/muestra.h"
#include "platform/numeros.h"

namespace {

using muestra::Bloque;
using muestra::Cabecera;
using muestra::Texto;

using Descripcion = std::map<std::string, std::string>;

std::string Numero(const LeerBDL& bloque, std::string_view clave) {
    float valor = 0.0F;
    if (bloque.LeerReal(clave, valor) != 0) {
        return "-";
    }
    return plataforma::FormatoC("%.4g", static_cast<double>(valor));
}

std::string Vertices(const LeerBDL& lector, const std::string& poligono) {
    const auto bloque = Bloque(lector, {poligono, "POLYGON"});
    std::vector<VerticeBDL> puntos;
    bloque->LeerVertices(puntos, bloque->ContarVertices());
    std::string texto;
    for (const VerticeBDL& p : puntos) {
        texto +=
            plataforma::FormatoC("(%.4g %.4g)", static_cast<double>(p.x), static_cast<double>(p.y));
    }
    return texto;
}

// The layers of a construction: materials and thicknesses, in order.
std::string Capas(const LeerBDL& bloque) {
    std::vector<std::string> materiales;
    std::vector<float> espesores;
    bloque.LeerListaTextos("MATERIAL ", materiales);
    bloque.LeerListaReales("THICKNESS ", espesores);
    std::string texto;
    for (std::size_t i = 0; i < materiales.size(); ++i) {
        std::string material = materiales[i];
        QuitarComillas(material);
        texto +=
            material + " " +
            (i < espesores.size() ? plataforma::FormatoC("%.4g", static_cast<double>(espesores[i]))
                                  : "?") +
            "; ";
    }
    return texto;
}

bool EsMuro(const std::string& palabra) {
    return palabra == "EXTERIOR-WALL" || palabra == "INTERIOR-WALL" ||
           palabra == "UNDERGROUND-WALL" || palabra == "ROOF";
}

// What one file says of the building. The engine reads constructions from the catalogue
// (CONSTRUCTION naming LAYERS), the desktop program from the project's own LAYERS blocks of the
// construction's name; the desktop program names a space by its LONG-NAME and leaves repeated
// (MULTIPLIED) spaces out of every calculation.
struct Lectura {
    const LeerBDL& fichero;
    const LeerBDL& construcciones;
    bool proyecto;
};

Descripcion Describir(const Lectura& l) {
    Descripcion d;
    std::vector<std::string> nombresConstruccion;
    std::string planta;
    std::string espacio;
    std::string muro;
    bool repetido = false;
    for (const Cabecera& c : muestra::Cabeceras(l.fichero)) {
        const auto bloque = Bloque(l.fichero, c);
        if (c.palabra == "BUILD-PARAMETERS") {
            for (const char* clave : {"AZIMUTH ", "CLASE-HIGROMETRIA ", "D-AISLAMIENTO-PERIMETRAL ",
                                      "RA-AISLAMIENTO-PERIMETRAL "}) {
                d[std::string("edificio ") + clave] = Numero(*bloque, clave);
            }
            d["edificio TYPE-BUILD"] = Texto(*bloque, "TYPE-BUILD ");
        } else if (c.palabra == "FLOOR") {
            planta = c.nombre;
            espacio.clear();
            d[planta + " Z"] = Numero(*bloque, "Z ");
            d[planta + " SPACE-HEIGHT"] = Numero(*bloque, "SPACE-HEIGHT ");
            d[planta + " POLYGON"] = Vertices(l.fichero, Texto(*bloque, "POLYGON "));
        } else if (c.palabra == "SPACE") {
            const std::string largo = l.proyecto ? Texto(*bloque, "LONG-NAME ") : "";
            espacio = planta + "/" + (largo.empty() ? c.nombre : largo);
            muro.clear();
            int multiplicado = 0;
            repetido = l.proyecto && bloque->LeerEntero("MULTIPLIED ", multiplicado) == 0 &&
                       multiplicado == 1;
            if (repetido) {
                continue;
            }
            d[espacio + " X Y"] = Numero(*bloque, "X ") + " " + Numero(*bloque, "Y ");
            d[espacio + " POLYGON"] = Vertices(l.fichero, Texto(*bloque, "POLYGON "));
            d[espacio + " habitable"] = Texto(*bloque, " TYPE ") == "UNHABITED" ? "no" : "si";
        } else if (repetido) {
            continue;
        } else if (EsMuro(c.palabra)) {
            muro = espacio + "/" + c.nombre;
            const std::string construccion = Texto(*bloque, "CONSTRUCTION ");
            nombresConstruccion.push_back(construccion);
            d[muro] = c.palabra + " " + Texto(*bloque, "LOCATION ") + " \"" + construccion + "\"";
            if (c.palabra == "INTERIOR-WALL") {
                d[muro] += (Texto(*bloque, "INT-WALL-TYPE ") == "ADIABATIC" ? " adiabatico" : "") +
                           std::string(" junto a \"") + Texto(*bloque, "NEXT-TO ") + "\"";
            }
        } else if (c.palabra == "WINDOW") {
            d[espacio + "/" + c.nombre] = Numero(*bloque, "X ") + " " + Numero(*bloque, "Y ") +
                                          " " + Numero(*bloque, " WIDTH ") + " x " +
                                          Numero(*bloque, "HEIGHT ");
        }
    }
    for (const std::string& nombre : nombresConstruccion) {
        if (l.proyecto) {
            d["construccion " + nombre] = Capas(*Bloque(l.construcciones, {nombre, "LAYERS"}));
        } else {
            const auto construccion = Bloque(l.construcciones, {nombre, "CONSTRUCTION"});
            const std::string capas = Texto(*construccion, "LAYERS ");
            d["construccion " + nombre] = Capas(*Bloque(l.construcciones, {capas, "LAYERS"}));
        }
    }
    return d;
}

TEST(MuestrasCoherentes, ElProyectoDeEscritorioDescribeLaViviendaDelMotor) {
    const auto motor = LeerBDL::CrearDeDosFicheros(muestra::kDatos / "vivienda.inp",
                                                   muestra::kDatos / "BDCatalogo.bdc");
    const LeerBDL proyecto(muestra::kBdl);
    ASSERT_NE(motor->Contenido(), nullptr);
    ASSERT_NE(proyecto.Contenido(), nullptr);

    const Descripcion delMotor = Describir({*motor, *motor, false});
    Descripcion delProyecto = Describir({proyecto, proyecto, true});

    // What the project adds: a skylight and a window in the Trombe wall (a wall kind neither
    // program models), which the engine's house lacks.
    for (const char* anadida :
         {"Planta-Primera/Bano/Lucernario-Bano", "Planta-Primera/Dormitorios/Ventana-Trombe"}) {
        EXPECT_EQ(delProyecto.erase(anadida), 1U) << anadida;
    }
    // Line by line, so that a failure names what differs.
    std::set<std::string> claves;
    for (const Descripcion* d :
         std::initializer_list<const Descripcion*>{&delMotor, &delProyecto}) {
        for (const auto& [clave, valor] : *d) {
            claves.insert(clave);
        }
    }
    for (const std::string& clave : claves) {
        EXPECT_EQ(delProyecto.contains(clave) ? delProyecto.at(clave) : "(no esta)",
                  delMotor.contains(clave) ? delMotor.at(clave) : "(no esta)")
            << clave;
    }
    // A description that reads nothing would agree as well.
    EXPECT_EQ(delMotor.at("Planta-Baja/Estar-Cocina/Fachada-Sur-PB"),
              "EXTERIOR-WALL SPACE-V1 \"Fachada-LP-PUR\"");
    EXPECT_EQ(delMotor.at("construccion Solera-Aislada"),
              "Baldosa ceramica 0.02; Mortero de cemento 0.03; XPS Poliestireno extruido 0.04; "
              "Hormigon armado 0.15; Arena y grava 0.15; ");
    // Building 5 lines; 2 floors of 3; 4 spaces of 3; 20 walls; 6 windows; 10 constructions.
    EXPECT_EQ(delMotor.size(), 5U + 6U + 12U + 20U + 6U + 10U);
}

// The project's additions over the engine's house are each there once.
TEST(MuestrasCoherentes, ElProyectoTieneLoQueElMotorNoLee) {
    const LeerBDL proyecto(muestra::kBdl);
    std::map<std::string, int> veces;
    for (const Cabecera& c : muestra::Cabeceras(proyecto)) {
        const auto bloque = Bloque(proyecto, c);
        int multiplicado = 0;
        if (c.palabra == "SPACE" && bloque->LeerEntero("MULTIPLIED ", multiplicado) == 0 &&
            multiplicado == 1) {
            ++veces["espacio repetido"];
        }
        if (c.palabra == "SPACE" && !Texto(*bloque, "LONG-NAME ").empty()) {
            ++veces["espacio con LONG-NAME"];
        }
        if (c.palabra == "TROMBE-WALL") {
            ++veces["muro Trombe"];
        }
        if (c.palabra == "WINDOW" && Numero(*bloque, "OVERHANG-D ") != "0" &&
            Numero(*bloque, "LEFT-FIN-D ") != "0" && Numero(*bloque, "RIGHT-FIN-D ") != "0") {
            ++veces["ventana con voladizo y aletas"];
        }
    }
    EXPECT_EQ(veces, (std::map<std::string, int>{{"espacio con LONG-NAME", 1},
                                                 {"espacio repetido", 1},
                                                 {"muro Trombe", 1},
                                                 {"ventana con voladizo y aletas", 1}}));
}

}  // namespace
