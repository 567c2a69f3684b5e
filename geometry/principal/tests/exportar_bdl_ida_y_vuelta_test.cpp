// The import and the export proven against each other. The export writes its own banners, skips
// what it does not own and normalises values, so export(import(F)) is not F; but exporting what
// was imported from an export gives the same bytes again, and importing an export gives the same
// model as importing the original.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "bench/generar_edificio.h"
#include "common/bd_poligonos.h"
#include "common/escena_registrada.h"
#include "common/poligono.h"
#include "data/tests/muestra_movida.h"
#include "envelope/muro.h"
#include "geometry/principal/exportar_bdl.h"
#include "geometry/principal/generar_cerramientos.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/tests/prueba_exportacion.h"
#include "model/defectos.h"
#include "model/edificio.h"
#include "model/planta.h"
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

// Every coordinate the model keeps, by element: the building's reference point, floors' and
// spaces' offsets and enclosures' positions as kept (double precision), every placed point and
// every outline's vertices.
using Cifras = std::map<std::string, std::vector<double>>;

void AnotarPuntos(const Coordenadas& puntos, std::vector<double>& cifras) {
    for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
        const Vec3d p = puntos.Punto(i);
        cifras.insert(cifras.end(), {p.x, p.y, p.z});
    }
}

void CifrasDe(const ObjetoBase& elemento, const std::string& ruta, Cifras& cifras) {
    std::vector<double>& suyas = cifras[ruta];
    for (const char* nombre : {"X", "Y"}) {
        PropiedadColor color = kColorVerde;
        elemento.ObtenerColor(nombre, color);
        suyas.push_back(color == kColorVerde ? 0.0 : elemento.ObtenerRealExtendido(nombre));
    }
    if (const auto* planta = dynamic_cast<const Planta*>(&elemento)) {
        AnotarPuntos(planta->ObtenerContorno(), suyas);
    } else if (const Coordenadas* puntos = elemento.ObtenerCoordenadas()) {
        AnotarPuntos(*puntos, suyas);
    }
    for (int i = 0; i < elemento.NumeroHijos(); ++i) {
        const ObjetoBase& hijo = *elemento.ObtenerHijo(i);
        CifrasDe(hijo, ruta + "/" + hijo.ObtenerNombre(), cifras);
    }
}

Cifras CifrasDelModelo() {
    Cifras cifras;
    const Edificio& edificio = ObtenerEdificio("Edificio");
    cifras["XRef YRef"] = {edificio.ObtenerXRef(), edificio.ObtenerYRef()};
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        const ObjetoBase& planta = *edificio.ObtenerHijo(i);
        CifrasDe(planta, planta.ObtenerNombre(), cifras);
    }
    const bdPoligonos& poligonos = bdPoligonos::Instancia();
    for (int i = 0; i < poligonos.NumeroHijos(); ++i) {
        const auto* poligono = dynamic_cast<const Poligono*>(poligonos.ObtenerHijo(i));
        if (poligono == nullptr) {
            continue;
        }
        std::vector<double>& vertices = cifras["poligono " + poligono->ObtenerNombre()];
        for (int v = 0; v < poligono->NumeroVertices(); ++v) {
            vertices.insert(vertices.end(), {poligono->XVertice(v), poligono->YVertice(v)});
        }
    }
    return cifras;
}

// Within a millimetre, element by element; the elements' and outlines' names must be the same.
void CompararCifras(const Cifras& antes, const Cifras& despues) {
    std::vector<std::string> claves;
    std::vector<std::string> clavesDespues;
    for (const auto& [clave, valores] : antes) {
        claves.push_back(clave);
    }
    for (const auto& [clave, valores] : despues) {
        clavesDespues.push_back(clave);
    }
    ASSERT_EQ(clavesDespues, claves);
    for (const auto& [clave, valores] : antes) {
        const std::vector<double>& otros = despues.at(clave);
        ASSERT_EQ(otros.size(), valores.size()) << clave;
        for (std::size_t i = 0; i < valores.size(); ++i) {
            EXPECT_NEAR(otros[i], valores[i], 1e-3) << clave << " [" << i << "]";
        }
    }
}

// The text with each match of the pattern's number (its second group) given by `nuevo`.
std::string CambiarNumeros(const std::string& texto, const std::regex& patron,
                           const std::function<double(double)>& nuevo, int esperados) {
    std::string resultado;
    int cambios = 0;
    auto resto = texto.cbegin();
    for (auto i = std::sregex_iterator(texto.begin(), texto.end(), patron);
         i != std::sregex_iterator(); ++i) {
        const std::smatch& m = *i;
        resultado.append(resto, m[0].first);
        resultado += m[1].str() + muestra::Numero(nuevo(std::stod(m[2].str())));
        resto = m[0].second;
        ++cambios;
    }
    resultado.append(resto, texto.cend());
    EXPECT_EQ(cambios, esperados) << patron.mark_count();
    return resultado;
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

    void ImportarConDatos(const std::string& texto) {
        const auto datos = LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia());
        CargarDatosYLibrerias(*datos);
        Importar(texto);
    }

    // The project's own file, or one the user names: the two forms the export writes.
    std::string RutaDeLaForma(bool formaProyecto) const {
        return formaProyecto ? RutaFormaProyecto()
                             : (CarpetaProyectos() / "Caso" / "exportado.cte").string();
    }

    // Exported to that path and imported in a new run (with the general data and libraries of
    // the original), the model keeps its every coordinate to the millimetre. The file's bytes.
    std::string ComprobarCifrasTrasExportar(const std::string& original, const std::string& ruta) {
        const Cifras antes = CifrasDelModelo();
        EXPECT_TRUE(ExportarBDL(*estado_, ruta));
        const std::string exportado = LeerBytes(ruta);
        NuevaEjecucion();
        const auto datos = LeerBDL::CrearDeTexto(original, OpcionesLectorAerovia());
        CargarDatosYLibrerias(*datos);
        Importar(exportado);
        CompararCifras(antes, CifrasDelModelo());
        return exportado;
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

// The sample, without the space repeated by a floor multiplier (the project form leaves it out),
// placed far on the map by its offsets alone: its floors and spaces shifted to
// (440012.37, 4474012.37), and the building's reference point there too.
constexpr double kEste = 440012.37;
constexpr double kNorte = 4474012.37;

std::string MuestraDesplazada() {
    std::string texto = SinBloque(Muestra(), "SPACE", "Vivienda-Repetida");
    texto = CambiarNumeros(
        texto, std::regex(R"((\n {12}X +=\s*)(-?[0-9.]+))"), [](double x) { return x + kEste; }, 4);
    texto = CambiarNumeros(
        texto, std::regex(R"((\n {12}Y +=\s*)(-?[0-9.]+))"), [](double y) { return y + kNorte; },
        4);
    texto = CambiarNumeros(
        texto, std::regex(R"((X-REF +=\s*)(-?[0-9.]+))"), [](double) { return kEste; }, 1);
    texto = CambiarNumeros(
        texto, std::regex(R"((Y-REF +=\s*)(-?[0-9.]+))"), [](double) { return kNorte; }, 1);
    const std::string desplazamiento = "      X             = " + muestra::Numero(kEste) +
                                       "\r\n      Y             = " + muestra::Numero(kNorte) +
                                       "\r\n";
    return std::regex_replace(texto, std::regex(R"(("[^"\r\n]+" = FLOOR\r?\n))"),
                              "$1" + desplazamiento);
}

// Enclosures placed by a position that single precision cannot hold to the millimetre.
int PosicionesEnCoordenadasDeSitio() {
    int n = 0;
    const Edificio& edificio = ObtenerEdificio("Edificio");
    for (int p = 0; p < edificio.NumeroHijos(); ++p) {
        const ObjetoBase& planta = *edificio.ObtenerHijo(p);
        for (int e = 0; e < planta.NumeroHijos(); ++e) {
            const ObjetoBase& espacio = *planta.ObtenerHijo(e);
            for (int c = 0; c < espacio.NumeroHijos(); ++c) {
                const double x = espacio.ObtenerHijo(c)->ObtenerRealExtendido("X");
                const double y = espacio.ObtenerHijo(c)->ObtenerRealExtendido("Y");
                const bool pierde = std::abs(static_cast<float>(x) - x) > 1e-3 ||
                                    std::abs(static_cast<float>(y) - y) > 1e-3;
                n += pierde ? 1 : 0;
            }
        }
    }
    return n;
}

// The sample on the map and turned, given its walls and slabs: the slab pieces stand where the
// generation put them, by positions in site coordinates. Exported in either form and imported
// again, every position, placed point and vertex is where it was.
TEST_F(IdaYVuelta, LaMuestraEnSitioConSusForjadosVuelveAlMilimetro) {
    const std::string original =
        SinBloque(muestra::Movida(kEste, kNorte, 23.0), "SPACE", "Vivienda-Repetida");
    for (const bool formaProyecto : {true, false}) {
        SCOPED_TRACE(formaProyecto);
        NuevaEjecucion();
        const std::string ruta = RutaDeLaForma(formaProyecto);
        ImportarConDatos(original);
        for (const char* planta : {"Planta-Baja", "Planta-Primera"}) {
            estado_->plantaActual = planta;
            btnCrearMurosClick(*estado_);
        }
        btnForjadosClick(*estado_);
        EXPECT_GT(PosicionesEnCoordenadasDeSitio(), 0);
        ComprobarCifrasTrasExportar(original, ruta);
    }
}

// The sample placed on the map by its floors' and spaces' offsets and the building's reference
// point: each is read whole, and written and read again it keeps its centimetres, as does every
// point placed from it.
TEST_F(IdaYVuelta, LosDesplazamientosEnSitioVuelvenAlMilimetro) {
    const std::string original = MuestraDesplazada();
    for (const bool formaProyecto : {true, false}) {
        SCOPED_TRACE(formaProyecto);
        NuevaEjecucion();
        const std::string ruta = RutaDeLaForma(formaProyecto);
        ImportarConDatos(original);
        Edificio& edificio = ObtenerEdificio("Edificio");
        EXPECT_DOUBLE_EQ(edificio.ObtenerXRef(), kEste);
        EXPECT_DOUBLE_EQ(edificio.ObtenerYRef(), kNorte);
        const ObjetoBase* planta = edificio.BuscarPorNombre("Planta-Primera");
        ASSERT_NE(planta, nullptr);
        EXPECT_DOUBLE_EQ(planta->ObtenerRealExtendido("Y"), kNorte);
        ObjetoBase* garaje = edificio.BuscarPorNombre("Planta-Baja");
        garaje = garaje != nullptr ? garaje->BuscarPorNombre("Garaje") : nullptr;
        ASSERT_NE(garaje, nullptr);
        EXPECT_DOUBLE_EQ(garaje->ObtenerRealExtendido("Y"), kNorte + 6.0);
        const std::string exportado = ComprobarCifrasTrasExportar(original, ruta);
        EXPECT_NE(exportado.find("Y-REF     = 4474012.370000"), std::string::npos);
    }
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
