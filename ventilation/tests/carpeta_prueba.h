#pragma once
// A fresh folder per test case under the system's temporary folder, removed afterwards, and a
// program with a project laid out in it.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "ventilation/rutas_ventilacion.h"

inline std::filesystem::path CarpetaDelCaso() {
    const auto* caso = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nombre = std::string(caso->test_suite_name()) + "_" + caso->name();
    for (char& c : nombre) {
        if (c == '/') {
            c = '_';
        }
    }
    const auto carpeta = std::filesystem::temp_directory_path() /
                         ("ventilacion_" + std::to_string(getpid()) + "_" + nombre);
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    return carpeta;
}

// The program and a project in `raiz` as the host lays them: "programa" with its "Libreria" and
// the stand-in engine as "KELVA", "Temporales", and "Proyectos/P" for "NewBDL_UMZ.INP" and
// "P.xml". The folders are made; the project's files are the caller's.
inline RutasVentilacion ProgramaYProyectoEn(const std::filesystem::path& raiz) {
    RutasVentilacion rutas;
    rutas.carpetaPrograma = raiz / "programa";
    rutas.carpetaLibreria = raiz / "programa" / "Libreria";
    rutas.carpetaTemporal = raiz / "Temporales";
    rutas.proyectoBDL = raiz / "Proyectos" / "P" / "NewBDL_UMZ.INP";
    rutas.xml = raiz / "Proyectos" / "P" / "P.xml";
    std::filesystem::create_directories(rutas.carpetaLibreria);
    std::filesystem::create_directories(rutas.proyectoBDL.parent_path());
    std::filesystem::copy_file(KELVA_SIMULADO, rutas.carpetaPrograma / "KELVA");
    return rutas;
}
