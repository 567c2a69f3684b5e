#pragma once
// The demands that the stand-in engine writes in its results files, and the layout it writes
// them in, so the tests know what the reader must find.

#include <array>
#include <cstdio>
#include <string>

// Conventional case (".RES") and ventilation case (".RE2"); heating rows are negative.
inline constexpr std::array<float, 12> kCalefaccionObjeto{
    -10.5F, -8.0F, -5.25F, -2.0F, -0.5F, 0.0F, 0.0F, 0.0F, -0.25F, -3.0F, -7.5F, -9.75F};
inline constexpr std::array<float, 12> kRefrigeracionObjeto{0.0F,  0.0F, 0.0F, 0.5F,  1.5F, 3.0F,
                                                            5.25F, 5.0F, 2.0F, 0.25F, 0.0F, 0.0F};
inline constexpr std::array<float, 12> kCalefaccionVentilacion{
    -9.5F, -7.0F, -4.75F, -1.5F, -0.25F, 0.0F, 0.0F, 0.0F, -0.125F, -2.5F, -6.5F, -8.75F};
inline constexpr std::array<float, 12> kRefrigeracionVentilacion{
    0.0F, 0.0F, 0.0F, 0.25F, 1.0F, 2.5F, 4.75F, 4.5F, 1.5F, 0.125F, 0.0F, 0.0F};

inline std::string FilaSimulada(const std::array<float, 12>& valores) {
    std::string fila;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        char numero[32];
        std::snprintf(numero, sizeof numero, "%.3f", static_cast<double>(valores[i]));
        fila += (i == 0 ? "" : ", ") + std::string(numero);
    }
    return fila;
}

// A results file in a mode of the stand-in engine ("exito", "sin_edificio", "truncado",
// "lineas_largas"): one zone with one sub-item of K2 = 2, then the building block with K = 2.
inline std::string ResultadosSimulados(const std::array<float, 12>& calefaccion,
                                       const std::array<float, 12>& refrigeracion,
                                       const std::string& modo) {
    const std::string relleno = modo == "lineas_largas" ? std::string(30000, 'r') : "relleno";
    std::string t = "RESULTADOS POR ZONAS\n1\n";
    for (int i = 0; i < 4; ++i) {
        t += relleno + "\n";
    }
    t += "1\n";
    for (int i = 0; i < 14; ++i) {
        t += relleno + "\n";
    }
    t += "2\n" + relleno + "\n" + relleno + "\n" + relleno + "\n" + relleno + "\n";
    if (modo == "sin_edificio") {
        return t + "RESUMEN\n" + relleno + "\n";
    }
    t += "RESULTADOS A NIVEL EDIFICIO\n" + relleno + "\n" + relleno + "\n" + relleno + "\n";
    t += FilaSimulada(calefaccion) + "\n" + relleno + "\n" + FilaSimulada(refrigeracion) + "\n";
    if (modo == "truncado") {
        return t;
    }
    t += relleno + "\n" + relleno + "\n2\n" + relleno + "\n";
    for (int bloque : {2, 3, 2, 2, 2}) {
        for (int i = 0; i < bloque; ++i) {
            t += relleno + "\n";
        }
    }
    return t;
}
