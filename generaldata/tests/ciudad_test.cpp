/*
 * Checks the table of localities behind Ciudad: how it is loaded, listed, filtered and asked for
 * the fields and limits of the current locality. A test first installs an environment made of two
 * functions, one giving the settings and one adding the records of a folder, and then asks for the
 * instance, by which time the loading has been done. The table and its current locality are shared
 * by everything that calls Ciudad::Instancia(), so the environment has to be set before that call.
 * Answers depend on the locality last chosen with PonerTexto.
 */
#include "generaldata/ciudad.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generaldata/limites_transmitancia.h"
#include "generaldata/tests/prueba_generales.h"

namespace {

// Left without its closing bracket on purpose: tests append a subkey such as "\\Uno]" to complete
// the section line.
const std::string kClave = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Solveira\\Datos Climaticos";

// Fills only the name, province and two zones; the other fields keep what ObjetoCiudad gives them.
// The caller owns the record until it moves it into a table.
std::unique_ptr<ObjetoCiudad> Localidad(std::string nombre, std::string provincia, std::string zona,
                                        std::string zonaAntigua = "") {
    auto ciudad = std::make_unique<ObjetoCiudad>();
    ciudad->Ciudad = std::move(nombre);
    ciudad->Provincia = std::move(provincia);
    ciudad->Zona = std::move(zona);
    ciudad->ZonaNBE = std::move(zonaAntigua);
    return ciudad;
}

class CiudadTest : public PruebaGenerales {
  protected:
    // A table loaded from one registered folder by a step that adds `localidades`.
    void ConLocalidades(std::vector<std::unique_ptr<ObjetoCiudad>> (*localidades)()) {
        // The function pointer is captured by value, so the environment stays usable after this
        // method returns. The settings name a single folder, so the records are added once, and
        // their ownership passes to the table.
        Ciudad::PonerEntorno(
            {[] { return plataforma::Ajustes::DeTexto(kClave + "\\Uno]\ndirectorio=/clima\n"); },
             [localidades](const std::string&, RegistrosCiudad& registros) {
                 for (auto& r : localidades()) {
                     registros.push_back(std::move(r));
                 }
             }});
    }
};

// The order of the records matters to the expected lists. The two Adra records differ in both
// zones, which lets a test tell which of them answered.
std::vector<std::unique_ptr<ObjetoCiudad>> Andalucia() {
    std::vector<std::unique_ptr<ObjetoCiudad>> r;
    r.push_back(Localidad("Adra", "Almeria", "A4", "W"));
    r.push_back(Localidad("Granada", "Granada", "C3", "Y"));
    r.push_back(Localidad("Almeria_Localidad", "Almeria", "A4", "W"));
    r.push_back(Localidad("Berja", "Almeria", "C2", "X"));
    r.push_back(Localidad("Adra", "Almeria", "B4", "X"));  // a second record of one name
    return r;
}

TEST_F(CiudadTest, LaTablaVaciaContestaComoSinLocalidad) {
    Ciudad& ciudad = Ciudad::Instancia();
    ListaTextos lista;
    ciudad.ListarLocalidades(lista);
    ciudad.ListarCampo("Zona", lista);
    ciudad.ListarDistintos("Zonas", lista);
    ciudad.ListarFiltrado("Zonas", "-- Todas --", lista);
    EXPECT_TRUE(lista.empty());

    // The starting text "previo" shows whether a call wrote its output. With no record behind the
    // name, "Zona" leaves the text alone, while "Altitud" overwrites the 3.0 with -1000.
    std::string texto = "previo";
    ciudad.ObtenerTexto("Ciudad", texto);
    EXPECT_EQ(texto, "Ninguno");
    ciudad.PonerTexto("Ciudad", "Adra");
    ciudad.PonerTexto("Zona", "C1");  // ignored
    ciudad.ObtenerTexto("Ciudad", texto);
    EXPECT_EQ(texto, "Adra");
    texto = "previo";
    ciudad.ObtenerTexto("Zona", texto);
    EXPECT_EQ(texto, "previo");
    float altitud = 3.0F;
    ciudad.ObtenerReal("Altitud", altitud);
    EXPECT_EQ(altitud, -1000.0F);
    for (const char* banda : {"A", "E", "F"}) {
        for (int clase : {kFachadas, kCubiertas, kSuelos}) {
            EXPECT_EQ(ciudad.TransmitanciaLimite(clase, banda), 0.0F) << banda << clase;
        }
    }
    EXPECT_EQ(ciudad.BuscarLocalidad("Adra"), nullptr);
}

TEST_F(CiudadTest, CargaLasCarpetasQueElRegistroNombraEnSuOrden) {
    // Static, so that the loading function can use it without capturing it; it is cleared because
    // it would otherwise keep its contents if the test ran twice in one process.
    static std::vector<std::string> vistas;
    vistas.clear();
    // The third section ends in the same kind of subkey but hangs from another branch, so its
    // folder must not reach the loader.
    Ciudad::PonerEntorno(
        {[] {
             return plataforma::Ajustes::DeTexto(
                 kClave + "\\Peninsula]\ndirectorio=/clima/peninsula\n" + kClave +
                 "\\Canarias]\ndirectorio=/clima/canarias\n" +
                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Otra\\Datos Climaticos\\X]\n"
                 "directorio=/no\n");
         },
         [](const std::string& carpeta, RegistrosCiudad&) { vistas.push_back(carpeta); }});
    Ciudad::Instancia();
    EXPECT_EQ(vistas, (std::vector<std::string>{"/clima/peninsula", "/clima/canarias"}));
}

TEST_F(CiudadTest, SinClaveDelRegistroNoCargaNada) {
    static int llamadas = 0;
    llamadas = 0;
    Ciudad::PonerEntorno({[] { return plataforma::Ajustes(); },
                          [](const std::string&, RegistrosCiudad&) { ++llamadas; }});
    Ciudad::Instancia();
    EXPECT_EQ(llamadas, 0);
}

TEST_F(CiudadTest, ElLimiteEsElDeLaZonaDeLaLocalidadActual) {
    ConLocalidades(Andalucia);
    Ciudad& ciudad = Ciudad::Instancia();
    ciudad.PonerTexto("Ciudad", "Berja");  // C2, older zone X
    EXPECT_FLOAT_EQ(ciudad.TransmitanciaLimite(kFachadas, "F"), 0.73F);
    EXPECT_FLOAT_EQ(ciudad.TransmitanciaLimite(kCubiertas, "F"), 0.41F);
    EXPECT_FLOAT_EQ(ciudad.TransmitanciaLimite(kSuelos, "F"), 0.50F);
    // Class 3 is none of the three surface classes, and the bands are matched exactly: "D" has no
    // limits here and "f" is not taken for "F". All three answer 0 and not an error.
    EXPECT_EQ(ciudad.TransmitanciaLimite(3, "F"), 0.0F);
    EXPECT_FLOAT_EQ(ciudad.TransmitanciaLimite(kFachadas, "E"), 1.6F);
    EXPECT_EQ(ciudad.TransmitanciaLimite(kFachadas, "D"), 0.0F);
    EXPECT_EQ(ciudad.TransmitanciaLimite(kFachadas, "f"), 0.0F);
    // The first record of a name answers for it.
    ciudad.PonerTexto("Ciudad", "Adra");
    // The first Adra is in zone A4 and gives 0.94; the second, in B4, is never reached by name.
    EXPECT_FLOAT_EQ(ciudad.TransmitanciaLimite(kFachadas, "F"), 0.94F);
}

TEST_F(CiudadTest, LasListasSinRepetirNoAnadenLoQueYaTienen) {
    ConLocalidades(Andalucia);
    const Ciudad& ciudad = Ciudad::Instancia();
    // The lists are appended to, and the comparison ignores case: the "c2" already present keeps
    // Berja's "C2" out. The second A4 is dropped too, which leaves A4, C3 and B4 in table order.
    ListaTextos zonas = {"c2"};
    ciudad.ListarDistintos("Zonas", zonas);
    EXPECT_EQ(zonas, (ListaTextos{"c2", "A4", "C3", "B4"}));
    ListaTextos provincias;
    ciudad.ListarDistintos("Provincias", provincias);
    EXPECT_EQ(provincias, (ListaTextos{"Almeria", "Granada"}));
    ListaTextos nada;
    // "Localidades" is not a field that ListarDistintos knows, nor is "Provincias" a filter of
    // ListarFiltrado, so the list stays empty.
    ciudad.ListarDistintos("Localidades", nada);
    ciudad.ListarFiltrado("Provincias", "Almeria", nada);
    EXPECT_TRUE(nada.empty());
}

TEST_F(CiudadTest, ListarFiltradoPorProvinciaYPorZona) {
    ConLocalidades(Andalucia);
    const Ciudad& ciudad = Ciudad::Instancia();
    // Four records are in Almeria, yet two are added: Berja matches the "berja" already there, and
    // the second Adra repeats the first.
    ListaTextos almeria = {"berja"};
    ciudad.ListarFiltrado("Localidades", "Almeria", almeria);
    EXPECT_EQ(almeria, (ListaTextos{"berja", "Adra", "Almeria_Localidad"}));
    // Under "-- Todas --" a zone contributes one locality, so Almeria_Localidad is missing because
    // Adra already stands for A4. The B4 record adds nothing, since its name is Adra again.
    ListaTextos todas;
    ciudad.ListarFiltrado("Zonas", "-- Todas --", todas);
    EXPECT_EQ(todas, (ListaTextos{"Adra", "Granada", "Berja"}));
    ListaTextos a4;
    ciudad.ListarFiltrado("Zonas", "A4", a4);
    EXPECT_EQ(a4, (ListaTextos{"Adra", "Almeria_Localidad"}));
}

TEST_F(CiudadTest, LasListasCompletasRepiten) {
    ConLocalidades(Andalucia);
    const Ciudad& ciudad = Ciudad::Instancia();
    // Nothing is compared here: the Adra already in the list stays, and both Adra records are
    // added after it.
    ListaTextos localidades = {"Adra"};
    ciudad.ListarLocalidades(localidades);
    EXPECT_EQ(localidades,
              (ListaTextos{"Adra", "Adra", "Granada", "Almeria_Localidad", "Berja", "Adra"}));
    ListaTextos zonas;
    ciudad.ListarCampo("Zona", zonas);
    EXPECT_EQ(zonas, (ListaTextos{"A4", "C3", "A4", "C2", "B4"}));
}

// The decimals are picked to show the formatting: 42.345 and 1.257 have to be rounded to two
// places, while -3.5 is expected back with its single decimal.
std::vector<std::unique_ptr<ObjetoCiudad>> Burgos() {
    auto burgos = Localidad("Burgos", "Burgos", "E1", "Z");
    burgos->Latitud = 42.345F;
    burgos->Altitud = 861.0F;
    burgos->Longitud = -3.5F;
    burgos->SevInv = 1.257F;
    burgos->demCalUni = 98.5F;
    burgos->pathArchivoMeteorologico = "/clima/Burgos.met";
    std::vector<std::unique_ptr<ObjetoCiudad>> r;
    r.push_back(std::move(burgos));
    return r;
}

TEST_F(CiudadTest, LaLocalidadActualContestaSusCampos) {
    ConLocalidades(Burgos);
    Ciudad& ciudad = Ciudad::Instancia();
    ciudad.PonerTexto("Ciudad", "Burgos");
    // Starting from "previo" proves that a current locality with a record clears the text for a
    // name it cannot answer, unlike the empty table, which leaves it untouched.
    const auto texto = [&](const char* nombre) {
        std::string valor = "previo";
        ciudad.ObtenerTexto(nombre, valor);
        return valor;
    };
    EXPECT_EQ(texto("Ciudad"), "Burgos");
    EXPECT_EQ(texto("Localidad"), "Burgos");
    EXPECT_EQ(texto("Zona"), "E1");
    EXPECT_EQ(texto("ZonaNBE"), "Z");
    EXPECT_EQ(texto("Latitud"), "42.35");
    EXPECT_EQ(texto("Altitud"), "861.00");
    EXPECT_EQ(texto("Sev inv"), "1.26");
    EXPECT_EQ(texto("Longitud"), "-3.5");
    EXPECT_EQ(texto("pathArchivoMeteorologico"), "/clima/Burgos.met");
    EXPECT_EQ(texto("demCalUni"), "");  // a number with no text form
    // Field names are case sensitive, so "zona" is unknown although "Zona" answers.
    EXPECT_EQ(texto("zona"), "");
    float real = 5.0F;
    ciudad.ObtenerReal("demCalUni", real);
    EXPECT_FLOAT_EQ(real, 98.5F);
    // Asking for a text field as a number writes nothing: the 98.5 is still the value of the
    // previous read.
    ciudad.ObtenerReal("Zona", real);
    EXPECT_FLOAT_EQ(real, 98.5F);
    ciudad.ObtenerReal("Altitud", real);
    EXPECT_FLOAT_EQ(real, 861.0F);
    EXPECT_FLOAT_EQ(ciudad.TransmitanciaLimite(kCubiertas, "F"), 0.35F);
    EXPECT_FLOAT_EQ(ciudad.TransmitanciaLimite(kCubiertas, "E"), 0.7F);
    // Only the sign is checked, because a limit of zero or below means that there is none for
    // floors in the older table.
    EXPECT_LE(ciudad.TransmitanciaLimite(kSuelos, "E"), 0.0F);
}

// The chosen locality belongs to the instance, so it goes with it and the next one starts again at
// "Ninguno".
TEST_F(CiudadTest, LiberarDaUnaTablaNueva) {
    Ciudad::Instancia().PonerTexto("Ciudad", "Adra");
    Ciudad::LiberarInstancia();
    std::string texto;
    Ciudad::Instancia().ObtenerTexto("Ciudad", texto);
    EXPECT_EQ(texto, "Ninguno");
}

}  // namespace
