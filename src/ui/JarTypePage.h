#pragma once

#include <cstdint>
#include <string_view>

#include "base/Units.h"
#include "data/JarType.h"
#include "ui/ZalPage.h"

class QGroupBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class CFocusLossFilter;

// The jar type page: the jar family (TK9 or TK5), the user's own lock loads ("Use Specific
// Settings"), a forced tension placement and the pressure effects of the neutral point search.
// Everything but the jar family reaches the job at once; the family on Next.
class CJarTypePage : public CZalPage {
    Q_OBJECT

  public:
    explicit CJarTypePage(CZalSheet& sheet);

    bool OnWizardNext() override;
    std::string_view HelpTopic() const override { return "zaljs.htm"; }

    UnitSystem GetUnitSystem() const { return unitSystem_; }

  protected:
    void OnInitDialog() override;
    void OnSetActive() override;

  private:
    QGroupBox* MakeJarBox();
    QGroupBox* MakeSpecificGroup();
    void OnJarType(JarType value);
    void OnUseSpecificSettings();
    void OnForceTension();
    void OnUsePressure();
    void OnUnits(UnitSystem value);
    void OnLockLoadLost();
    void SelectJarRadio(JarType jarType);
    void SelectUnits();
    void EnableSpecificSettings(bool enabled);
    void Display();

    JarType jarType_ = JarType::Tk9;
    bool useSpecificSettings_ = false;
    bool forceTension_ = false;
    bool usePressure_ = true;
    UnitSystem unitSystem_ = Imperial;

    QRadioButton* tk9Radio_;
    QRadioButton* tk5Radio_;
    QCheckBox* forceTensionBox_;
    QCheckBox* usePressureBox_;
    QCheckBox* specificBox_;
    QLabel* lockUpCaption_;
    QLineEdit* lockUpEdit_;
    QLabel* lockDownCaption_;
    QLineEdit* lockDownEdit_;
    QRadioButton* metricRadio_;
    QRadioButton* imperialRadio_;
    CFocusLossFilter* focusLoss_;
};
