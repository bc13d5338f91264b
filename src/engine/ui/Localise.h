#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

/// Gives the Label on its object the text of a term. An empty term leaves the label alone, and one without a
/// translation is shown as it is.
class Localise final : public Component {
public:
    /// Before other components, which may go on to write the label themselves.
    static constexpr int ExecutionOrder = -100;

    const std::string& Term() const { return m_Term; }
    void SetTerm(std::string_view term);

    void Awake() override { SetTerm(m_Term); }
    void Validate(Lint& lint) const override;

private:
    std::string m_Term;

    DESCRIBE(Localise, Component, m_Term, SetTerm);
};

} // namespace Stonefray
