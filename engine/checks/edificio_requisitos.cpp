/*
 * Connects the finished building model to the minimum requirement check: it takes the run's
 * results object and default values, loads the tables for the climate zone, and runs the check
 * with its output sent back to Global2.
 */
#include "engine/checks/comprobacion_requisitos.h"
#include "engine/checks/edificio.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"
#include "engine/core/tablas.h"
#include "engine/core/valores_por_defecto.h"

namespace motor {

void Edificio::ComprobarRequisitosMinimos(std::span<const float, 12> tExterior,
                                          std::span<const float, 12> tInterior,
                                          std::span<const float, 12> hrExterior,
                                          std::span<float, 12> hrInterior,
                                          const std::string& zonaClimatica,
                                          const std::filesystem::path& ficheroTablas) {
    Global2* g = Global2Motor();
    const ValoresPorDefecto* d = DefectosMotor();
    // Both pointers are dereferenced from here on, so a run without either service has to end now.
    ComprobarFatal(g != nullptr && d != nullptr,
                   "Comprobacion de requisitos sin los servicios de la ejecucion");
    const Tablas tablas(zonaClimatica, ficheroTablas, g->longitudReferenciaEnRango);
    // The callbacks hold the bare pointer g, which must stay valid until Ejecutar returns.
    SalidaRequisitos salida{[g](const std::string& linea) { g->EscribirResultado(false, linea); },
                            [g](bool cumple, const std::string& mensaje, int categoria) {
                                g->AgregarAviso(cumple, mensaje, categoria);
                            }};
    // Each side's coefficient goes in as the sum of its hc and hr parts. salida is moved from and
    // must not be used afterwards.
    ComprobacionRequisitos comprobacion(*this, tablas, d->hcext + d->hrext, d->hcint + d->hrint,
                                        d->alturaForjado, g->longitudReferenciaEnRango,
                                        std::move(salida));
    comprobacion.Ejecutar({tExterior, tInterior, hrExterior, hrInterior}, zonaClimatica);
}

}  // namespace motor
