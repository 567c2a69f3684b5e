// The shipped glazing files are one set: every glass-type code of the desktop's catalogue
// (ZOLBLib.dat) has its values in Vantora.Dat and is the same glazing unit in the engine's glass
// library (BDLLIB.DAT), and the standard catalogue names only codes that exist.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "data/tests/muestra.h"
#include "platform/ficheros.h"

namespace {

// The entries of a library file by code, each with its text up to its closing "..".
std::map<std::string, std::string> Entradas(const std::string& fichero) {
    const std::string texto = plataforma::LeerFichero(muestra::kDatos / fichero).value_or("");
    static const std::regex kEntrada(
        R"(\$LIBRARY-ENTRY (\d+) +GLASS-TYPE-CODE[^\n]*\n([^]*?)\n *\.\.)");
    std::map<std::string, std::string> entradas;
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), kEntrada);
         it != std::sregex_iterator(); ++it) {
        entradas[(*it)[1]] = (*it)[2];
    }
    return entradas;
}

std::string Valor(const std::string& cuerpo, const std::string& clave) {
    const std::regex patron("\\b" + clave + " *= *([^\\r\\n]*)");
    std::smatch m;
    return std::regex_search(cuerpo, m, patron) ? std::string(m[1]) : "<sin " + clave + ">";
}

std::set<std::string> Codigos(const std::map<std::string, std::string>& entradas) {
    std::set<std::string> codigos;
    for (const auto& [codigo, cuerpo] : entradas) {
        codigos.insert(codigo);
    }
    return codigos;
}

TEST(VidriosCoherentes, CadaCodigoEsElMismoVidrioEnLosTresFicheros) {
    const auto catalogo = Entradas("ZOLBLib.dat");
    const auto cuerpos = Entradas("Vantora.Dat");
    const auto motor = Entradas("BDLLIB.DAT");
    ASSERT_FALSE(catalogo.empty());
    EXPECT_EQ(Codigos(catalogo), Codigos(cuerpos));
    EXPECT_EQ(Codigos(catalogo), Codigos(motor));
    for (const auto& [codigo, cuerpo] : cuerpos) {
        ASSERT_TRUE(motor.contains(codigo)) << codigo;
        EXPECT_EQ(std::stod(Valor(cuerpo, "U-CENTER")),
                  std::stod(Valor(motor.at(codigo), "U-CENTER")))
            << codigo;
        EXPECT_EQ(Valor(cuerpo, "FILMS-COND"), Valor(motor.at(codigo), "FILMS-COND")) << codigo;
    }
}

TEST(VidriosCoherentes, ElCatalogoNombraCodigosQueExisten) {
    const std::string texto =
        plataforma::LeerFichero(muestra::kDatos / "BDCatalogo.bdc").value_or("");
    const auto catalogo = Codigos(Entradas("ZOLBLib.dat"));
    static const std::regex kCodigo(R"(GLASS-TYPE-CODE = ([^\r\n]*))");
    int nombrados = 0;
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), kCodigo);
         it != std::sregex_iterator(); ++it, ++nombrados) {
        EXPECT_TRUE(catalogo.contains((*it)[1])) << (*it)[1];
    }
    EXPECT_GT(nombrados, 0);
}

}  // namespace
