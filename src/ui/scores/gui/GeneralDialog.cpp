#include "ui/scores/gui/GeneralDialog.h"

#include "app/Messages.h"
#include "app/ScoreFile.h"
#include "app/gui/Pictures.h"
#include "app/gui/Windows.h"
#include "data/Globals.h"
#include "ui/prefs/LockSetting.h"
#include "ui/scores/ConfirmationTexts.h"
#include "ui/scores/gui/ScoresDialog.h"
#include "ui/widgets/gui/PictureControls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int IconSize = 70;

QLabel *textLabel(QWidget *parent, const QRect &geometry, int pixels, bool bold)
{
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

GeneralDialog::GeneralDialog(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A movable modal dialog without a close box and without a title.
    Windows::setMovableModalFrame(this);
    setWindowTitle(QString());
    setModal(true);
    setFixedSize(465, 144);

    canvas1_ = new Canvas(this);
    canvas1_->setGeometry(13, 12, IconSize, IconSize);
    dialogQuestion_ = textLabel(this, QRect(97, 13, 345, 66), 13, true);
    dialogExplain_ = textLabel(this, QRect(97, 60, 345, 34), 11, false);

    // Cancel is both the default and the cancel button: Return and Escape
    // cancel. The confirming button never answers to Return.
    pushButton2_ = new QPushButton(QStringLiteral("Cancel"), this);
    pushButton2_->setGeometry(21, 106, 69, 20);
    pushButton2_->setAutoDefault(false);
    pushButton2_->setDefault(true);
    pushButton1_ = new QPushButton(this);
    pushButton1_->setGeometry(255, 106, 190, 20);
    pushButton1_->setAutoDefault(false);
    pushButton1_->setDefault(false);
    setTabOrder(pushButton2_, pushButton1_);
    pushButton2_->setFocus();

    connect(pushButton2_, &QPushButton::clicked, this, &QDialog::reject);
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    // The dialog opens in the mode it was asked for.
    showIcon();
    mode_ = Globals::whichGeneralDialog;
    const scores::ConfirmationTexts texts = scores::confirmationTexts(mode_);
    dialogQuestion_->setText(texts.question);
    dialogExplain_->setText(texts.explanation);
    pushButton1_->setText(texts.confirmCaption);
}

void GeneralDialog::showIcon()
{
    const QPixmap icon = Pictures::maskedProgramIcon(QSize(IconSize, IconSize));
    if (icon.isNull()) {
        // A broken installation. The dialog goes on without its icon and
        // still says what its confirming button does.
        Messages::show(QStringLiteral("General Dialog Error.  This should never happen."));
        return;
    }
    canvas1_->setBackdrop(icon);
}

void GeneralDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void GeneralDialog::PushButton1_Action()
{
    // One confirmation at a time: a message shown by the first holds the
    // second back until it has ended.
    if (confirming_)
        return;
    confirming_ = true;
    switch (mode_) {
    case scores::RemoveLockMode:
        // A failed save tells so itself and leaves the lock, in the file and
        // in the program: the preferences window's buttons stay as they are.
        if (prefs::removeLock())
            accept();
        else
            reject();
        break;
    case scores::DeleteAllScoresMode:
        if (!orvantor::deleteAllScores()) {
            Messages::show(orvantor::scoreDeletionFailureMessage());
            break;
        }
        if (ScoresDialog *scores = openScoresDialog())
            scores->displayAllScores();
        accept();
        break;
    default:
        reject();
        break;
    }
    confirming_ = false;
}

bool showGeneralDialog(QWidget *parent)
{
    auto *dialog = new GeneralDialog(parent);
    return dialog->exec() == QDialog::Accepted;
}
