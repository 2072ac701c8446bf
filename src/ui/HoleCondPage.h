#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <string_view>

#include "base/Units.h"
#include "ui/ZalPage.h"

class QVBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class CFocusLossFilter;

// The hole condition page: vertical, directional or horizontal hole with its geometry, and an
// optional dog leg with its depth and angle, each illustrated by a picture. The values reach
// the drilling parameters as their edits lose the focus; Next stores and checks them all.
class CHoleCondPage : public CZalPage {
    Q_OBJECT

  public:
    explicit CHoleCondPage(CZalSheet& sheet);

    bool OnWizardNext() override;
    std::string_view HelpTopic() const override { return "zalhc.htm"; }

    std::int32_t GetHoleType() const { return holeType_; }
    UnitSystem GetUnitSystem() const { return unitSystem_; }
    // The bitmap the hole picture and the dog leg picture show; 0 for none.
    int HolePicture() const { return holePicture_; }
    int DogLegPicture() const { return dogLegPicture_; }

  protected:
    void OnInitDialog() override;
    void OnSetActive() override;

  private:
    QVBoxLayout* MakeHoleTypeColumn();
    QVBoxLayout* MakeConditionColumn();
    // The values typed on the page that a rule can refuse.
    enum class Field { Inclination, TrueVerticalDepth, BuildRate, DogLegDepth, DogLegAngle };

    void OnHoleType(std::int32_t value);
    void OnDogLeg();
    void OnUnits(UnitSystem value);
    void OnFirstValueLost();
    void OnSecondValueLost();
    void OnThirdValueLost();
    void OnDogLegAngleLost();
    void OnDogLegDepthLost();
    void Refresh();
    void ShowPicture(QLabel* label, int& shown, int bitmapId);
    void ShowHoleRows(int count);
    // The edit's text as a number; depthInMetres: converted to feet in metric units.
    double Value(const QLineEdit* edit, bool isDepth) const;
    void KeepStill();
    // The field's stored value as Refresh shows it, unless the field holds a refused entry,
    // which stays as typed until the user changes it or Next reports it.
    void ShowField(Field field, QLineEdit* edit, const QString& stored);
    // Whether the setter took the entry; a refused one is kept for ShowField.
    void NoteEntry(Field field, const QLineEdit* edit, bool accepted);
    // Refused depths follow a change of units, as the stored ones do.
    void ConvertRefusedDepths(UnitSystem toUnits);
    QString DepthText(Field field, double feet, UnitSystem units) const;

    std::int32_t holeType_ = 1;
    bool hasDogLeg_ = false;
    UnitSystem unitSystem_ = Imperial;
    int holePicture_ = 0;
    int dogLegPicture_ = 0;
    std::map<Field, QString> refused_;

    QRadioButton* verticalRadio_;
    QRadioButton* directionalRadio_;
    QRadioButton* horizontalRadio_;
    QLabel* captions_[3];
    QLineEdit* edits_[3];
    QLabel* holePictureLabel_;
    QCheckBox* dogLegBox_;
    QLabel* dogLegDepthCaption_;
    QLineEdit* dogLegDepthEdit_;
    QLabel* dogLegAngleCaption_;
    QLineEdit* dogLegAngleEdit_;
    QRadioButton* metricRadio_;
    QRadioButton* imperialRadio_;
    QLabel* dogLegPictureLabel_;
    CFocusLossFilter* focusLoss_;
};
