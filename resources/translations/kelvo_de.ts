<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Wie auf diesem Computer</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Unter %@ antwortet nichts. Prüfen Sie die Adresse.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Unter %@ antwortet nichts. Starten Sie zuerst Ollama oder LM Studio.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 gehört zu einem abgeschlossenen Bankabgleich. Öffnen Sie diesen Abgleich zuerst wieder.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Eine Zeile kann eine Soll- oder eine Habenbuchung haben, nicht beides.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Beträge können nicht negativ sein. Verwenden Sie stattdessen die andere Spalte.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Ein Agent hat %1 geändert, während Sie bearbeitet haben. Ihre Fassung wurde behalten; die Änderung des Agenten steht im Aktivitätsprotokoll.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Eine Buchung braucht mindestens zwei Zeilen.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Ein anderes Programm ändert die Buchhaltungsdatei ständig. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>An zwei Stellen geändert</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Wählen Sie ein Bank- oder Kartenkonto für den Import.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>Rückgängig machen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Soll (%1) und Haben (%2) müssen gleich sein.</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Jede Zeile braucht einen Soll- oder Habenbetrag.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Wechselkurse müssen größer als null sein.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Wählen Sie für jede Zeile ein Konto.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>Sichern fehlgeschlagen · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>Die Bücher sind bis %1 abgeschlossen. Wählen Sie ein späteres Datum.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>Es gibt keinen %1-Kurs für %2. Fügen Sie einen unter Einstellungen → Währungen hinzu und importieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>„%1“ rückgängig gemacht</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Vorheriger Zeitraum</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Nächster Zeitraum</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Eigener Zeitraum…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>seit %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Bis liegt vor Von. Wählen Sie ein Datum am oder nach dem %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ zum Fälligkeitsdatum abgerechnet</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld Raten des Zahlungsplans zum Fälligkeitsdatum abgerechnet</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>„%@“ konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>Der Update-Server ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ ist verfügbar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Ohne Sichern beenden?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Neuerungen ansehen</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>Die Datei bleibt unverändert. Angezeigt wird die Beispielbuchhaltung, die nicht gesichert wird.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>die Sperre für Kelvo einschalten</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>Ihre Buchhaltung entsperren</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>Die Raten des Zahlungsplans konnten nicht abgerechnet werden</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamter Zeitraum</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Quartale und Jahre folgen Ihrem Geschäftsjahr (Beginn %@) · Einstellungen › Geschäftsjahr &amp; Abschluss</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Stand %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Vorheriges Monatsende</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Nächstes Monatsende</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>An einem Datum</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Monatsende wählen</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>An einem Datum…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Monat wählen</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
</TS>
