/*
 * Holds the count in one file-local variable, unsynchronised, starting at 0.
 */
#include "model/revision_plantas.h"

namespace {

std::uint64_t revision = 0;

}  // namespace

std::uint64_t RevisionPlantas() {
    return revision;
}

void AvanzarRevisionPlantas() {
    ++revision;
}
