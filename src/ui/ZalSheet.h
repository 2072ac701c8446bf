#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWizard>
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "app/ZalJob.h"
#include "app/io/StudyFile.h"

class CZalPage;
class QMenu;
class HelpViewer;
class SoundPlayer;

// The wizard: the program's only main window, and the job. Its seven pages lead from the
// introduction to the results; beside it stands the window with the drawing of the string.
class CZalSheet : public QWizard, public CZalJob {
    Q_OBJECT

  public:
    // Page positions, in the order the pages are added.
    enum PageId {
        kIntroPage = 0,
        kBuildPage,
        kDrillPropPage,
        kJarTypePage,
        kHoleCondPage,
        kRigInfoPage,
        kResultsPage,
        kPageCount
    };

    // The window beside the wizard, created when the wizard window is: the assembly diagram,
    // or any window with a Redraw(bool) slot.
    using DiagramFactory = std::function<std::unique_ptr<QWidget>(CZalSheet&)>;
    // A new about box for the given screen rectangle; it deletes itself when closed. It is
    // asked for only while no box is open.
    using AboutBoxFactory = std::function<QWidget*(CZalSheet&, const QRect&)>;

    // withPictures: the watermark and header pictures (screens deeper than 7 bits only).
    CZalSheet(SettingsStore& settings, UserPrompts& prompts, HelpViewer& help, SoundPlayer& sound,
              bool withPictures);
    ~CZalSheet() override;

    void SetDiagramFactory(DiagramFactory factory) { diagramFactory_ = std::move(factory); }
    void SetAboutBoxFactory(AboutBoxFactory factory) { aboutBoxFactory_ = std::move(factory); }

    HelpViewer& Help() { return help_; }
    SoundPlayer& Sound() { return sound_; }
    CZalPage* Page(PageId id) const { return pages_[id]; }

    // ---- Job operations of the window ----

    void RedrawDiagram(bool withPlacement) override;
    // The heights of the scale drawing beside the wizard (drawing/DrawingLength.h).
    double DrawingLength() const;
    double SectionDrawingLength(int index) const;

    // The diagram directly left of the sheet with the sheet's top and height, then both moved
    // right by half the diagram's width, so that the pair is centred where the sheet was.
    struct WindowPair {
        QRect sheet;
        QRect diagram;
    };
    static WindowPair PlaceDiagramBeside(const QRect& sheet, int diagramWidth);

    QWidget* DiagramWindow() const { return diagramWindow_.get(); }
    // The about box, while it is open.
    QWidget* AboutBox() const { return aboutBox_.data(); }
    // Opens the about box, or brings the open one to the front.
    void OpenAboutBox();

    // The Help command: the current page's topic, or the sheet's own.
    void ShowHelp();

    void setVisible(bool visible) override;

    // Before the wizard ends with unsaved changes: save, discard or stay. True when it may end
    // (nothing unsaved, saved, or discarded).
    bool AskToSaveBeforeEnd();
    // Cancel, Escape and the close box: the same question as Finish when there are unsaved
    // changes; the wizard stays open when the answer keeps it.
    void reject() override;

    // The wizard's context menu, with the about item (the system menu of other platforms);
    // none when there is no about item.
    QMenu* CreateContextMenu();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void InitialiseWindow();
    void PlaceWindows();
    void ApplyPictures();
    void SizeForLargestPage();
    void DropAboutMnemonic();
    void OnPageChanged(int id);
    void OnBack();
    void OnF1();
    void PlayStartSound();
    void ReportReferenceProblems();

    HelpViewer& help_;
    SoundPlayer& sound_;
    bool withPictures_;
    std::array<CZalPage*, kPageCount> pages_{};
    QTimer startSoundTimer_;
    DiagramFactory diagramFactory_;
    AboutBoxFactory aboutBoxFactory_;
    std::unique_ptr<QWidget> diagramWindow_;
    QPointer<QWidget> aboutBox_;
    bool windowInitialised_ = false;
    // Where the job keeps its well: the study file beside the job's file.
    StudyFiles wellFiles_;
};
