#pragma once

namespace Stonefray {

class Lint;

/// Checks each unit card's template against its row of the card table, and its skin and preview.
void LintUnitCards(Lint& lint);

} // namespace Stonefray
