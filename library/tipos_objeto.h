#pragma once
// Kind codes of the catalogue items, as the factory, the error list and the files know them.

inline constexpr int kTipoAcristalamiento = 10;
inline constexpr int kTipoMarco = 11;
inline constexpr int kTipoLayers = 12;
inline constexpr int kTipoMaterial = 13;
inline constexpr int kTipoHueco = 16;
inline constexpr int kTipoHorarioAnual = 33;
inline constexpr int kTipoHorarioSemanal = 34;
inline constexpr int kTipoHorarioDiario = 35;
inline constexpr int kTipoCondicionOperacion = 36;
inline constexpr int kTipoDescripcionCondicion = 38;
inline constexpr int kTipoPuenteTermico = 63;
inline constexpr int kTipoElementoVentilacion = 121;
inline constexpr int kTipoReglaDXF = 157;
