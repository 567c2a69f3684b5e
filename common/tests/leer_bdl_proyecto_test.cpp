// A small dwelling read the way the project import reads it, from the file as shipped, with
// CR LF line ends and with tab indents.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/leer_bdl.h"
#include "common/tests/bdl_prueba.h"
#include "platform/ficheros.h"

namespace {

enum class Forma { Lf, CrLf, Tabuladores };

// An unreadable file gives an empty string, which SetUp turns into a failure before a reader is
// built.
std::string Original() {
    const auto bytes = plataforma::LeerFichero(AT_SOURCE_DIR "/common/tests/datos/vivienda.bdl");
    return bytes.value_or("");
}

// Lf returns the text as stored, and the other two forms are derived from it, so the expected
// values of every test stay the same for all three.
std::string EnForma(const std::string& original, Forma forma) {
    switch (forma) {
        case Forma::Lf:
            return original;
        case Forma::CrLf:
            return plataforma::ConFinesDeLineaCrLf(original);
        case Forma::Tabuladores: {
            std::string salida;
            for (std::size_t i = 0; i < original.size(); ++i) {
                const bool inicioLinea = i == 0 || original[i - 1] == '\n';
                // Only the first two spaces of a line become a tab: three spaces before a key turn
                // into a tab and one space. At the last character compare() sees a single
                // character, so a lone final space is copied as it is.
                if (inicioLinea && original.compare(i, 2, "  ") == 0) {
                    salida += '\t';
                    // Skips the second space of the pair. The next character then follows a space
                    // and not a line feed, so the rest of the indent is copied unchanged.
                    ++i;
                } else {
                    salida += original[i];
                }
            }
            return salida;
        }
    }
    return original;
}

// Each test runs once per pair of file form and reader variant. The text goes to disk in the
// chosen form and is loaded from there, so the tests share one path from bytes to reader.
class Proyecto : public ::testing::TestWithParam<std::tuple<Forma, VarianteLector>> {
  protected:
    // A fatal failure here keeps the test body from running, so the tests can dereference lector_
    // and its contents without checking them again.
    void SetUp() override {
        const std::string original = Original();
        ASSERT_FALSE(original.empty());
        bytes_ = EnForma(original, std::get<0>(GetParam()));
        ruta_ = carpeta_.Escribir("Vivienda.BDL", bytes_);
        lector_ = std::make_unique<LeerBDL>(ruta_, prueba_bdl::Opciones(Variante()));
        ASSERT_NE(lector_->Contenido(), nullptr);
    }

    VarianteLector Variante() const { return std::get<1>(GetParam()); }
    bool Motor() const { return Variante() == VarianteLector::Termadex; }
    // The name as the walk answers it in this program.
    std::string Nombre(const std::string& nombre) const {
        // The Termadex variant answers names with their quotes, the other one without: P01 is
        // expected as "P01" in quotes or bare. Objeto() is given names in this same form.
        return Motor() ? "\"" + nombre + "\"" : nombre;
    }

    // Uses EXPECT because ASSERT needs a function returning void. The object is therefore returned
    // even when the search failed, with the name in the failure message.
    std::unique_ptr<LeerBDL> Objeto(const char* palabra, const std::string& nombre) {
        bool encontrado = false;
        auto objeto = LeerBDL::CrearDeObjeto(*lector_, palabra, nombre, encontrado);
        EXPECT_TRUE(encontrado) << nombre;
        return objeto;
    }

    float Real(const LeerBDL& lector, const char* clave) {
        // No test expects -1, so a read that leaves the variable untouched cannot pass for a value
        // from the file.
        float valor = -1.0F;
        EXPECT_EQ(lector.LeerReal(clave, valor), 0) << clave;
        return valor;
    }

    // Members are destroyed in reverse order, so the reader goes before the folder that holds its
    // file.
    prueba_bdl::CarpetaTemporal carpeta_;
    std::string bytes_;
    std::filesystem::path ruta_;
    std::unique_ptr<LeerBDL> lector_;
};

TEST_P(Proyecto, LoadsAsTheLoadingRulesSay) {
    EXPECT_EQ(*lector_->Contenido(), prueba_bdl::NormalizarReferencia(bytes_));
}

// The keywords carry a trailing space here. The totals agree with the tables further down: five
// walls and roofs, owning 1 + 2 + 0 + 0 + 1 = 4 windows.
TEST_P(Proyecto, CountsTheObjectsOfEveryKeyword) {
    EXPECT_EQ(lector_->ContarClave("GENERAL-DATA "), 1);
    EXPECT_EQ(lector_->ContarClave("FLOOR "), 2);
    EXPECT_EQ(lector_->ContarClave("POLYGON "), 2);
    EXPECT_EQ(lector_->ContarClave("SPACE "), 3);
    EXPECT_EQ(lector_->ContarClave("EXTERIOR-WALL "), 3);
    EXPECT_EQ(lector_->ContarClave("INTERIOR-WALL "), 1);
    EXPECT_EQ(lector_->ContarClave("ROOF "), 1);
    EXPECT_EQ(lector_->ContarClave("WINDOW "), 4);
}

TEST_P(Proyecto, WalksFloorsAndTheirSpaces) {
    // The spaces are listed per floor, two and one. The escape F3 is the single-byte o with acute
    // accent, and it ends before the n, which is no hexadecimal digit.
    const std::vector<std::vector<std::string>> esperados = {{"P01_E01", "Sal\xF3n"}, {"P02_E01"}};
    const char* plantas[] = {"P01", "P02"};
    lector_->Rebobinar();
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(lector_->SiguienteObjeto("FLOOR "), Nombre(plantas[p]));
    }
    // After the two floors a further request answers an empty name, which is how the walk reports
    // its end.
    EXPECT_EQ(lector_->SiguienteObjeto("FLOOR "), "");

    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(plantas[p]);
        std::size_t inicio = 0;
        std::size_t fin = 0;
        ASSERT_TRUE(lector_->BuscarObjeto("FLOOR", plantas[p], inicio, fin));
        const int n = lector_->ContarObjetosHasta(inicio, fin, "SPACE ");
        // Has to be fatal, since n is the bound of the loop that indexes esperados[p].
        ASSERT_EQ(n, static_cast<int>(esperados[p].size()));
        // SiguienteObjeto takes no end position, so the walk is confined to this floor by starting
        // at its beginning and stopping after n spaces.
        lector_->PonerCursor(inicio);
        for (int e = 0; e < n; ++e) {
            EXPECT_EQ(lector_->SiguienteObjeto("SPACE "), Nombre(esperados[p][e]));
        }
    }
}

TEST_P(Proyecto, WallsOwnTheWindowsUpToTheNextWallOrRoof) {
    struct Muro {
        const char* palabra;
        const char* nombre;
        int ventanas;
    };
    const Muro muros[] = {{"EXTERIOR-WALL", "P01_E01_PE001", 1},
                          {"EXTERIOR-WALL", "P01_E01_PE002", 2},
                          {"INTERIOR-WALL", "Sal\xF3n_PI001", 0},
                          {"ROOF", "Sal\xF3n_R001", 0},
                          {"EXTERIOR-WALL", "P02_E01_PE001", 1}};
    for (const Muro& muro : muros) {
        std::size_t inicio = 0;
        std::size_t fin = 0;
        if (Motor()) {
            // The engine bounds a wall by the next header of any of the three kinds.
            std::vector<std::string> otras;
            // Leaves exactly two keywords, because muro.palabra is one of the three: for ROOF they
            // are EXTERIOR-WALL and INTERIOR-WALL. The search below relies on both otras[0] and
            // otras[1].
            for (const char* otra : {"EXTERIOR-WALL", "INTERIOR-WALL", "ROOF"}) {
                if (std::string(otra) != muro.palabra) {
                    otras.push_back(otra);
                }
            }
            ASSERT_TRUE(lector_->BuscarObjetoEntre(muro.palabra, otras[0], otras[1], muro.nombre,
                                                   inicio, fin))
                << muro.nombre;
        } else {
            ASSERT_TRUE(lector_->BuscarObjetoHastaMuro(muro.palabra, muro.nombre, inicio, fin))
                << muro.nombre;
        }
        // PE002 shows the bound at work: it counts its own two windows and not the one of
        // P02_E01_PE001, which a range running on to the end of the file would include.
        EXPECT_EQ(lector_->ContarObjetosHasta(inicio, fin, "WINDOW "), muro.ventanas)
            << muro.nombre;
    }
}

TEST_P(Proyecto, ObjectsReadTheirKeysAndFallBackToTheirDefaults) {
    EXPECT_EQ(Real(*Objeto("FLOOR ", Nombre("P01")), "Z "), 0.0F);
    EXPECT_EQ(Real(*Objeto("FLOOR ", Nombre("P02")), "Z "), 3.0F);
    // Equality is exact, so the number read must be the very float that the literal 2.8F gives.
    EXPECT_EQ(Real(*Objeto("FLOOR ", Nombre("P02")), "HEIGHT "), 2.8F);

    const auto e01 = Objeto("SPACE ", Nombre("P01_E01"));
    EXPECT_EQ(Real(*e01, "HEIGHT "), 2.7F);
    std::string tipo;
    EXPECT_EQ(e01->LeerTexto("TYPE ", tipo), 0);
    EXPECT_EQ(tipo, "CONDITIONED");
    std::string poligono;
    EXPECT_EQ(e01->LeerTexto("POLYGON ", poligono), 0);
    // LeerTexto leaves the quotes on a quoted value, while a bare word such as CONDITIONED comes
    // without them.
    EXPECT_EQ(poligono, "\"P01_E01_Poligono\"");

    const auto salon = Objeto("SPACE ", Nombre("Sal\xF3n"));
    EXPECT_EQ(Real(*salon, "HEIGHT "), 3.0F);
    EXPECT_EQ(salon->LeerTexto("TYPE ", tipo), 0);
    EXPECT_EQ(tipo, "UNCONDITIONED");

    const auto v = Objeto("WINDOW ", Nombre("P01_E01_PE001_V"));
    EXPECT_EQ(Real(*v, "WIDTH "), 2.0F);
    EXPECT_EQ(Real(*v, "HEIGHT "), 1.2F);
    const auto v1 = Objeto("WINDOW ", Nombre("P01_E01_PE002_V1"));
    EXPECT_EQ(Real(*v1, "WIDTH "), 1.0F);
    EXPECT_EQ(Real(*v1, "HEIGHT "), 1.2F);
    const auto v2 = Objeto("WINDOW ", Nombre("P01_E01_PE002_V2"));
    EXPECT_EQ(Real(*v2, "HEIGHT "), 2.1F);

    const auto muro = Objeto("EXTERIOR-WALL ", Nombre("P01_E01_PE001"));
    std::string construccion;
    EXPECT_EQ(muro->LeerTexto("CONSTRUCTION ", construccion), 0);
    // Strips the quotes in place, so the comparison below is with the bare name.
    QuitarComillas(construccion);
    EXPECT_EQ(construccion, "Muro de fachada");
}

TEST_P(Proyecto, PolygonVertices) {
    const auto poligono = Objeto("POLYGON ", Nombre("P01_E01_Poligono"));
    // The count is checked first because the buffer and the loop below are fixed at four vertices.
    ASSERT_EQ(poligono->ContarVertices(), 4);
    std::vector<VerticeBDL> puntos(4);
    poligono->LeerVertices(puntos, 4);
    // A rectangle of 5.5 by 4.25, with the corners in the order they are read. These values have
    // exact binary forms, so comparing them for equality is sound.
    const float esperados[4][2] = {{0, 0}, {5.5F, 0}, {5.5F, 4.25F}, {0, 4.25F}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(puntos[i].x, esperados[i][0]) << i;
        EXPECT_EQ(puntos[i].y, esperados[i][1]) << i;
    }
}

TEST_P(Proyecto, GeneralDataBlock) {
    bool encontrado = false;
    // The block is found by its keyword alone, with neither an object name nor a trailing space.
    const auto datos = LeerBDL::CrearDeBloque(*lector_, "GENERAL-DATA", encontrado);
    ASSERT_TRUE(encontrado);
    std::string zona;
    std::string meteo;
    EXPECT_EQ(datos->LeerTexto("ZONE ", zona), 0);
    EXPECT_EQ(datos->LeerTexto("ArchivoMetSel ", meteo), 0);
    EXPECT_EQ(zona, "\"D3\"");
    EXPECT_EQ(meteo, "\"zonaD3.met\"");
}

// Joins form and variant with an underscore, as in CrLf_ followed by the variant's name.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
std::string NombreCaso(const ::testing::TestParamInfo<Proyecto::ParamType>& info) {
    const Forma forma = std::get<0>(info.param);
    const char* nombre = forma == Forma::Lf ? "Lf" : forma == Forma::CrLf ? "CrLf" : "Tabuladores";
    return std::string(nombre) + "_" + prueba_bdl::Nombre(std::get<1>(info.param));
}

// Three forms by two variants give six runs of each test.
INSTANTIATE_TEST_SUITE_P(
    Formas, Proyecto,
    ::testing::Combine(::testing::Values(Forma::Lf, Forma::CrLf, Forma::Tabuladores),
                       ::testing::Values(VarianteLector::Aerovia, VarianteLector::Termadex)),
    NombreCaso);

}  // namespace
