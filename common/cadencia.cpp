/*
 * Compares a clock reading with the last one it accepted; a refused call stores nothing, so
 * frequent asking does not push the next true further away.
 */
#include "common/cadencia.h"

#include <chrono>
#include <utility>

double SegundosMonotonos() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Cadencia::Cadencia(double intervalo, Reloj reloj)
    : intervalo_(intervalo), reloj_(std::move(reloj)) {}

bool Cadencia::Toca() {
    const double ahora = reloj_();
    if (ultima_ && ahora - *ultima_ < intervalo_) {
        return false;
    }
    ultima_ = ahora;
    return true;
}
