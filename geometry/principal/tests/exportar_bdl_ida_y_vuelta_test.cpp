// The import and the export proven against each other. The export writes its own banners, skips
// what it does not own and normalises values, so export(import(F)) is not F; but exporting what
// was imported from an export gives the same bytes again, and importing an export gives the same
// model as importing the original.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "bench/generar_edificio.h"
#include "common/bd_poligonos.h"
#include "common/escena_registrada.h"
#include "common/poligono.h"
#include "data/tests/muestra_movida.h"
#include "geometry/principal/exportar_bdl.h"
#include "geometry/principal/tests/prueba_exportacion.h"
#include "model/defectos.h"
#include "model/edificio.h"
#include "platform/numeros.h"

namespace {

const std::filesystem::path kMuestra = std::filesystem::path(AT_DATA_DIR) / "obra" / "Proyectos" /
                                       "Vivienda-Burgos" / "NewBDL_UMZ.INP";

std::string Muestra() {
    return plataforma::LeerFichero(kMuestra).value_or("");
}

// The text without the block of that keyword and name.
std::string SinBloque(std::string texto, std::string_view palabra, std::string_view nombre) {
    const std::size_t inicio =
        texto.find("\"" + std::string(nombre) + "\" = " + std::string(palabra));
    if (inicio == std::string::npos) {
        return texto;
    }
    const std::size_t fin = texto.find("..", inicio);
    return texto.erase(inicio, fin + 2 - inicio);
}

// The first line where two texts differ, with both versions; empty when they are equal.
std::string PrimeraDiferencia(const std::string& a, const std::string& b) {
    std::istringstream la(a);
    std::istringstream lb(b);
    std::string x;
    std::string y;
    for (int n = 1;; ++n) {
        const bool hayA = static_cast<bool>(std::getline(la, x));
        const bool hayB = static_cast<bool>(std::getline(lb, y));
        if (!hayA && !hayB) {
            return {};
        }
        if (hayA != hayB || x != y) {
            return "line " + std::to_string(n) + ":\n  " + (hayA ? x : "(end)") + "\n  " +
                   (hayB ? y : "(end)");
        }
    }
}

using Descripcion = std::map<std::string, std::string>;

const std::map<int, std::vector<const char*>> kPropiedades = {
    {1, {"Poligono", "Z", "AlturaPlanta", "AlturaEspacios", "Multiplicador"}},
    {2,
     {"Poligono", "TipoEspacio", "X", "Y", "Altura", "Repetidor", "CondicionesOperacionales",
      "SpaceCondiciones", "SistemaCondiciones"}},
    {3,
     {"Poligono", "Construcción", "Origen", "Altura", "Anchura", "X", "Y", "Z", "Azimuth",
      "Inclinación"}},
    {4,
     {"X", "Y", "Altura", "Anchura", "Retranqueo", "Hueco", "longOD", "longOA", "longOB", "longOW",
      "Angulo", "longLD", "longLA", "longLB", "longLH", "longRD", "longRA", "longRB", "longRH"}},
};

std::vector<const char*> PropiedadesDe(int tipo) {
    // Every wall kind and roofs answer the wall's properties.
    const auto i = kPropiedades.find(tipo == 5 || tipo == 6 || tipo == 8 ? 3 : tipo);
    return i == kPropiedades.end() ? std::vector<const char*>{} : i->second;
}

void DescribirHijos(const ObjetoBase& padre, const std::string& ruta, Descripcion& d) {
    for (int i = 0; i < padre.NumeroHijos(); ++i) {
        const ObjetoBase& hijo = *padre.ObtenerHijo(i);
        const std::string clave = ruta + "/" + hijo.ObtenerNombre();
        std::string valor =
            "tipo " + std::to_string(hijo.ObtenerTipo()) + " posicion " + std::to_string(i);
        for (const char* propiedad : PropiedadesDe(hijo.ObtenerTipo())) {
            std::string texto;
            hijo.ObtenerTexto(propiedad, texto);
            valor += std::string("; ") + propiedad + " " + texto;
        }
        d[clave] = valor;
        DescribirHijos(hijo, clave, d);
    }
}

// The model as the user sees it: the tree with each element's key properties, every drawing with
// its points, the polygons and the defaults as they write themselves.
Descripcion Describir(const EscenaRegistrada& escena) {
    Descripcion d;
    DescribirHijos(ObtenerEdificio("Edificio"), "", d);
    for (const LlamadaEscena& llamada : escena.Llamadas()) {
        if (llamada.operacion != OperacionEscena::Anadir &&
            llamada.operacion != OperacionEscena::Sombreamiento) {
            continue;
        }
        std::string puntos;
        for (const Point3& p : llamada.puntos) {
            puntos += plataforma::FormatoC("(%.4g %.4g %.4g)", static_cast<double>(p.x),
                                           static_cast<double>(p.y), static_cast<double>(p.z));
        }
        d["dibujo " + llamada.planta + "/" + llamada.espacio + "/" + llamada.elemento] = puntos;
    }
    std::ostringstream poligonos;
    bdPoligonos::Instancia().EscribirBDL(poligonos);
    d["poligonos"] = poligonos.str();
    std::ostringstream defectos;
    ObtenerDefectos().EscribirBDL(defectos);
    d["defectos"] = defectos.str();
    return d;
}

class IdaYVuelta : public PruebaExportacion {
  protected:
    // Imports the text with the general data and libraries of the original, and exports it in
    // the project form; the file's bytes.
    std::string ImportarYExportar(std::string_view texto, std::string_view original) {
        const auto datos = LeerBDL::CrearDeTexto(original, OpcionesLectorAerovia());
        CargarDatosYLibrerias(*datos);
        Importar(texto);
        EXPECT_TRUE(ExportarBDL(*estado_, RutaFormaProyecto()));
        return LeerBytes(RutaFormaProyecto());
    }

    // Every singleton released, as a new run of the program.
    void NuevaEjecucion() {
        TearDown();
        SetUp();
    }

    void ComprobarPuntoFijo(const std::string& original) {
        const std::string e1 = ImportarYExportar(original, original);
        NuevaEjecucion();
        const std::string e2 = ImportarYExportar(e1, original);
        EXPECT_EQ(PrimeraDiferencia(e1, e2), "");
        EXPECT_EQ(e1.size(), e2.size());
    }
};

TEST_F(IdaYVuelta, LaMuestraExportadaEsUnPuntoFijo) {
    const std::string original = Muestra();
    ASSERT_FALSE(original.empty());
    ComprobarPuntoFijo(original);
}

// Drawn on a survey: coordinates with centimetres at a northing of 4.5e6 m, where single precision
// steps half a metre. The export writes them whole, and they come back as they were.
TEST_F(IdaYVuelta, LaMuestraEnCoordenadasDeSitioConservaSusCentimetros) {
    const std::string original = muestra::Movida(440012.37, 4474012.37, 23.0);
    ComprobarPuntoFijo(original);
    NuevaEjecucion();
    const std::string exportado = ImportarYExportar(original, original);
    EXPECT_NE(exportado.find("( 440012.370, 4474012.370 )"), std::string::npos);
    NuevaEjecucion();
    ImportarYExportar(exportado, original);
    const auto* poligono =
        dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono("Poligono-6x6"));
    ASSERT_NE(poligono, nullptr);
    EXPECT_DOUBLE_EQ(poligono->XVertice(2), 440018.37);
    EXPECT_DOUBLE_EQ(poligono->YVertice(2), 4474018.37);
}

// Four copies of the sample side by side and stacked, every name made unique.
TEST_F(IdaYVuelta, UnBloqueDeViviendasExportadoEsUnPuntoFijo) {
    const banco::EdificioGenerado bloque = banco::GenerarEdificio(Muestra(), 4);
    ASSERT_GT(bloque.espacios, 4 * 4);
    ComprobarPuntoFijo(bloque.texto);
}

// The sample's export holds its every level in nesting order, and the project form leaves out
// the space repeated by a floor multiplier.
TEST_F(IdaYVuelta, LaExportacionDeLaMuestraSigueElAnidamiento) {
    const std::string original = Muestra();
    std::string e1 = ImportarYExportar(original, original);
    std::erase(e1, '\r');
    std::size_t anterior = 0;
    for (const char* cabecera :
         {"\"Planta-Baja\" = FLOOR\n", "\"P01_E01\" = SPACE\n",
          "\"Fachada-Sur-PB\" = EXTERIOR-WALL\n", "\"Ventana-Estar\" = WINDOW\n",
          "\"Puerta-Entrada\" = WINDOW\n", "\"Solera-Estar\" = UNDERGROUND-WALL\n",
          "\"Planta-Primera\" = FLOOR\n", "\"Bano\" = SPACE\n", "\"Cubierta-Bano\" = ROOF\n",
          "\"Lucernario-Bano\" = WINDOW\n"}) {
        const std::size_t posicion = e1.find(cabecera);
        ASSERT_NE(posicion, std::string::npos) << cabecera;
        EXPECT_GT(posicion, anterior) << cabecera;
        anterior = posicion;
    }
    EXPECT_EQ(e1.find("Vivienda-Repetida"), std::string::npos);
    EXPECT_EQ(e1.find("TROMBE-WALL"), std::string::npos);
}

TEST_F(IdaYVuelta, ImportarLoExportadoDaElMismoModelo) {
    // Without the repeated space, which the project form leaves out.
    const std::string original = SinBloque(Muestra(), "SPACE", "Vivienda-Repetida");
    ASSERT_EQ(original.find("Vivienda-Repetida"), std::string::npos);
    const std::string exportado = ImportarYExportar(original, original);
    const Descripcion antes = Describir(escena_);
    NuevaEjecucion();
    const auto datos = LeerBDL::CrearDeTexto(original, OpcionesLectorAerovia());
    CargarDatosYLibrerias(*datos);
    Importar(exportado);
    const Descripcion despues = Describir(escena_);

    std::set<std::string> claves;
    for (const Descripcion* d : std::initializer_list<const Descripcion*>{&antes, &despues}) {
        for (const auto& [clave, valor] : *d) {
            claves.insert(clave);
        }
    }
    for (const std::string& clave : claves) {
        EXPECT_EQ(despues.contains(clave) ? despues.at(clave) : "(no esta)",
                  antes.contains(clave) ? antes.at(clave) : "(no esta)")
            << clave;
    }
    // The sample's every level is there to compare.
    EXPECT_NE(antes.find("/Planta-Primera/Bano/Cubierta-Bano/Lucernario-Bano"), antes.end());
    EXPECT_NE(antes.find("/Planta-Baja/Estar-Cocina/Fachada-Sur-PB/Puerta-Entrada"), antes.end());
}

}  // namespace
