#pragma once
// The driver of the ventilation calculation, one per program run: it prepares the ventilation
// input of the model's spaces, merges it into a copy of the project for the outside engine, runs
// the engine and keeps the demands it computed.
//
// Every request starts from the project BDL file as it is on disk, and everything is checked
// before anything is written or started.

#include <optional>

#include "platform/cerrojo_fichero.h"
#include "ventilation/archivo_en_memoria.h"
#include "ventilation/resultados_motor.h"
#include "ventilation/rutas_ventilacion.h"

enum class Preparacion {
    Preparada,
    NadaQueCalcular,  // the caller shows "¡¡No hay nada que calcular!!"
    Rechazada,        // already reported; nothing written
};

class TOZMIRA {
  public:
    // The driver, created on the first call (or the first after a release).
    static TOZMIRA& Instancia();
    static void LiberarInstancia();

    void FijarRutas(const RutasVentilacion& rutas) { rutas_ = rutas; }
    const RutasVentilacion& Rutas() const { return rutas_; }

    // Checks everything, then writes the characterization (the XML node, "OZMIRA_TMP.TMP") and
    // "OZMIRA.log" and leaves the project text ready for the engine. A calculation of the same
    // project running meanwhile (another window or process) is refused, naming it; the lock
    // taken here is released when the run ends or the preparation fails.
    Preparacion PrepararDatos();
    // Runs the engine and reads its results; true when the run failed (reported): nothing was
    // prepared, the engine left no marker or its results cannot be read. Only a run that
    // succeeded leaves results.
    bool Calcular();
    // Reads the engine's ".RES" and ".RE2" results of the project; false (reported) when they
    // cannot be read, the earlier results then kept.
    bool LeerResultados();
    // What the last run that succeeded read; nothing after a run that failed.
    const std::optional<ResultadosDemanda>& Resultados() const { return resultados_; }

    // Whether the last PrepararDatos wrote the characterization into the XML file.
    bool XMLGuardado() const { return xmlGuardado_; }

  private:
    Preparacion Preparar();
    Preparacion Rechazar(const std::string& mensaje);

    RutasVentilacion rutas_;
    TarchivoEnMemoria proyecto_;
    // Held from a preparation that succeeded to the end of its run: "NewBDL_UMZ.CALCULANDO"
    // beside the project.
    plataforma::CerrojoFichero cerrojo_;
    bool preparado_ = false;
    bool xmlGuardado_ = false;
    std::optional<ResultadosDemanda> resultados_;
};
