#pragma once
// What the program's end-to-end tests share: one run of the real program, on an input text or
// on a command line of their own, in a scratch folder of the test's own, with the files it
// leaves and its standard error; and the comparison of two runs' "puentes.dat" and
// "Particio.dat" edge by edge, one building placed elsewhere on the map.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/termadex/tests/carpeta_prueba.h"

namespace ejecucion_prueba {

struct Sitio {
    double x = 0.0;
    double y = 0.0;
};

// The text with its line ends as the host writes them (CR LF).
inline std::string ConFinesCrLf(const std::string& texto) {
    std::string crlf;
    crlf.reserve(texto.size() + texto.size() / 16);
    for (const char c : texto) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    return crlf;
}

struct Salida {
    int codigo = -1;
    std::string resultados;
    std::string fatal;     // "Error.log" after a fatal error; its time line differs otherwise
    std::string registro;  // "Error.log" but for its last line, after a finished run
    std::string puentes;   // "puentes.dat"
    std::string particio;  // "Particio.dat"
    std::string log;       // "Error.log" whole, however the run ended
    std::string error;     // standard error
};

// The command line's fields; a path that is not absolute is the test folder's.
struct Campos {
    std::string proyecto = "casa.inp";
    std::string clima = AT_DATA_DIR "/Burgos.met";
    std::string zona = "E1";
    std::string resultados = "res.txt";
    std::string tablas = "lib/tablas.lim";
};

// How a process ended: its exit code (-1 when it did not exit, 124 when it outlived the
// fixture's time) and its standard error.
struct Proceso {
    int codigo = -1;
    std::string error;
};

class EjecucionTermadex : public ::testing::Test {
  protected:
    void SetUp() override {
        carpeta_ = carpeta_prueba::Nueva("hi_gemelos_");
        carpeta_prueba::CopiarBibliotecas(carpeta_ / "lib");
    }
    void TearDown() override { std::filesystem::remove_all(carpeta_); }

    // The program on `entrada` (zone E1, Burgos), with every file of an earlier run removed.
    Salida Ejecutar(const std::string& entrada) const { return Ejecutar(entrada, Campos{}); }

    // The same with other fields: `entrada` written at the project's path.
    Salida Ejecutar(const std::string& entrada, const Campos& campos) const {
        std::ofstream(Ruta(campos.proyecto), std::ios::binary) << entrada;
        return EjecutarCampos(campos);
    }

    // The program on the files the fields name as they stand, with every output of an earlier
    // run removed: the results, "Error.log" and "Particio.dat" beside them, "puentes.dat".
    Salida EjecutarCampos(const Campos& campos) const {
        const std::filesystem::path resultados = Ruta(campos.resultados);
        const std::filesystem::path carpeta = resultados.parent_path();
        for (const std::filesystem::path& f :
             {resultados, carpeta / "Error.log", carpeta / "Particio.dat",
              carpeta_ / "puentes.dat"}) {
            std::filesystem::remove(f);
        }
        const Proceso p =
            EjecutarLinea(Ruta(campos.proyecto) + "," + Ruta(campos.clima) + "," + campos.zona +
                          "," + resultados.string() + "," + Ruta(campos.tablas));
        Salida s;
        s.codigo = p.codigo;
        s.error = p.error;
        s.log = Bytes((carpeta / "Error.log").string());
        s.resultados = Bytes(resultados.string());
        s.fatal = s.codigo == 0 ? "" : s.log;
        s.registro = s.codigo == 0 ? s.log.substr(0, s.log.rfind('\n') + 1) : "";
        s.puentes = Bytes(Ruta("puentes.dat"));
        s.particio = Bytes((carpeta / "Particio.dat").string());
        return s;
    }

    // The program on one command line, from the test folder.
    Proceso EjecutarLinea(const std::string& linea) const {
        return EjecutarArgumentos("'" + linea + "'");
    }

    // The program on `argumentos` as the shell splits them, from the test folder.
    Proceso EjecutarArgumentos(const std::string& argumentos) const {
        const std::string orden = "cd '" + carpeta_.string() + "' && timeout " +
                                  std::to_string(segundos_) + " '" TERMADEX_EXE "' " + argumentos +
                                  " 2> '" + Ruta("stderr.txt") + "'";
        const int estado = std::system(orden.c_str());
        return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, Bytes(Ruta("stderr.txt"))};
    }

    static std::string Bytes(const std::string& ruta) {
        std::ifstream f(ruta, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static std::string Bytes(const std::filesystem::path& ruta) { return Bytes(ruta.string()); }
    std::string Ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }

    std::filesystem::path carpeta_;
    int segundos_ = 120;  // a run still going then is cut short
};

struct Arista {
    std::array<double, 6> extremos{};  // x, y, z of each end
    std::string elementos;             // the ids on it, as written
};

// The edges of "puentes.dat", in its order.
inline std::vector<Arista> Aristas(const std::string& puentes) {
    std::vector<Arista> aristas;
    std::istringstream lineas(puentes);
    std::string linea;
    while (std::getline(lineas, linea)) {
        std::istringstream campos(linea);
        int indice = 0;
        Arista a;
        if (!(campos >> indice)) {
            continue;
        }
        for (double& v : a.extremos) {
            campos >> v;
        }
        std::getline(campos, a.elementos);
        aristas.push_back(a);
    }
    return aristas;
}

// Every edge of `gemelo` is the same edge of `referencia`, on the same elements, its ends moved
// by `desplazamiento` on the map (to `tolerancia`), at the same height.
inline void EsperarAristasGemelas(const std::string& referencia, const std::string& gemelo,
                                  Sitio desplazamiento, double tolerancia, const std::string& que) {
    const std::vector<Arista> a = Aristas(referencia);
    const std::vector<Arista> b = Aristas(gemelo);
    ASSERT_EQ(a.size(), b.size()) << que;
    ASSERT_FALSE(a.empty()) << que;
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].elementos, b[k].elementos) << que << ", arista " << k;
        for (const int extremo : {0, 3}) {
            const auto& p = a[k].extremos;
            const auto& q = b[k].extremos;
            EXPECT_NEAR(p[extremo] + desplazamiento.x, q[extremo], tolerancia)
                << que << ", arista " << k;
            EXPECT_NEAR(p[extremo + 1] + desplazamiento.y, q[extremo + 1], tolerancia)
                << que << ", arista " << k;
            EXPECT_NEAR(p[extremo + 2], q[extremo + 2], tolerancia) << que << ", arista " << k;
        }
    }
}

// "Particio.dat" of `gemelo` holds the partitions of `referencia`, named alike, each corner
// moved by `desplazamiento` on the map (to `tolerancia`), at the same height.
inline void EsperarParticionesGemelas(const std::string& referencia, const std::string& gemelo,
                                      Sitio desplazamiento, double tolerancia,
                                      const std::string& que) {
    std::istringstream a(referencia);
    std::istringstream b(gemelo);
    std::string la;
    std::string lb;
    int k = 0;
    while (std::getline(a, la)) {
        ASSERT_TRUE(std::getline(b, lb)) << que << ", line " << k;
        const std::size_t nombres = la.rfind('*');
        ASSERT_EQ(la.substr(0, nombres + 1), lb.substr(0, nombres + 1)) << que << ", " << k;
        std::istringstream pa(la.substr(nombres + 1));
        std::istringstream pb(lb.substr(nombres + 1));
        int cabecera[3] = {};
        int otra[3] = {};
        pa >> cabecera[0] >> cabecera[1] >> cabecera[2];
        pb >> otra[0] >> otra[1] >> otra[2];
        EXPECT_TRUE(std::equal(cabecera, cabecera + 3, otra)) << que << ", " << k;
        for (int v = 0; nombres != std::string::npos && v < 12; ++v) {
            double x = 0.0;
            double y = 0.0;
            ASSERT_TRUE(pa >> x) << que << ", " << k;
            ASSERT_TRUE(pb >> y) << que << ", " << k;
            const double d = v % 3 == 0 ? desplazamiento.x : v % 3 == 1 ? desplazamiento.y : 0.0;
            EXPECT_NEAR(x + d, y, tolerancia) << que << ", partition " << k << ", " << v;
        }
        ++k;
    }
    EXPECT_FALSE(std::getline(b, lb)) << que;
}

// Where the building's turn (its BUILD-PARAMETERS AZIMUTH, degrees clockwise, about the map's
// origin) takes a point of the plan.
inline Sitio Girado(Sitio p, double azimut) {
    const double t = azimut * (3.14159265358979323846 / 180.0);
    return {std::cos(t) * p.x + std::sin(t) * p.y, -std::sin(t) * p.x + std::cos(t) * p.y};
}

}  // namespace ejecucion_prueba
