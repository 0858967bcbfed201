<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Kelvo</name>
    <message>
        <source>Open in the panel</source>
        <translation>Im Bereich geöffnet</translation>
    </message>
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
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Eine Zeile kann eine Soll- oder eine Habenbuchung haben, nicht beides.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Beträge können nicht negativ sein. Verwenden Sie stattdessen die andere Spalte.</translation>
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
    <message>
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>Ein anderes Programm hat eine andere Buchhaltung in „%@“ abgelegt. Ihre Änderungen bleiben hier erhalten: Sichern Sie sie mit „Kopie exportieren“ an einem anderen Ort.</translation>
    </message>
    <message>
        <source>Another program used the same numbers meanwhile, so yours moved on: %@</source>
        <translation>Ein anderes Programm hat zwischenzeitlich dieselben Nummern vergeben, daher haben Ihre die nächsten erhalten: %@</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>Name der Buchhaltung</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>Berichtswährung</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>Wechselkurse</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>Abschlussdatum</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>Steuereinstellungen</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>Unternehmensprofil</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>Nummernkreise</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>Sammelkonten</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>Anlageeinstellungen</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>Einrichtungsliste</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>Agenteneinstellungen</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>Prognoseeinstellungen</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>Unternehmensbewertung</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>Kontoauszugs-Layouts</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>Layouts der Transaktionsdateien</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>Ihre Änderungen konnten nicht gesichert werden</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>Wenn Sie trotzdem wechseln, gehen die nicht gesicherten Änderungen verloren. „Abbrechen“ lässt diese Buchhaltung geöffnet, damit Sie es erneut versuchen oder eine Kopie exportieren können.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>Trotzdem wechseln</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ wartet auf Sie</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve</source>
        <translation>
            <numerusform>%ld Änderung zum Freigeben</numerusform>
            <numerusform>%ld Änderungen zum Freigeben</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ wartet auf Sie: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ wartet auf Sie: %ld Änderungen</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ hat eine Einrichtung für %@ vorgeschlagen</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ hat %ld Änderungen vorgenommen</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>%@; %@</source>
        <translation>%@; %@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts</source>
        <translation>
            <numerusform>%ld Konto</numerusform>
            <numerusform>%ld Konten</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>Eröffnungssalden · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Eröffnungssalden</translation>
    </message>
    <message numerus="yes">
        <source>%ld contacts</source>
        <translation>
            <numerusform>%ld Kontakt</numerusform>
            <numerusform>%ld Kontakte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld tax codes</source>
        <translation>
            <numerusform>%ld Steuerschlüssel</numerusform>
            <numerusform>%ld Steuerschlüssel</numerusform>
        </translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Unternehmensprofil</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ gehört zu einer abgeschlossenen Bankabstimmung. Öffnen Sie diese Abstimmung zuerst wieder.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Ein Agent hat %@ geändert, während Sie bearbeitet haben. Ihre Fassung wurde behalten; die Änderung des Agenten steht im Aktivitätsprotokoll.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Soll (%@) und Haben (%@) müssen gleich sein.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Die Bücher sind bis %@ abgeschlossen. Wählen Sie ein späteres Datum.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>Es gibt keinen %@-Kurs für %@. Fügen Sie einen unter Einstellungen → Währungen hinzu und importieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>Sichern fehlgeschlagen · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>„%@“ rückgängig gemacht</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Rechnungswesen</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Fälligkeitsanalyse</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analysen</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>Bilanz</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Kapitalflussrechnung</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Kontenplan</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Hauptbuch</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Einblicke</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>Anlageergebnis</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Geldanlagen</translation>
    </message>
    <message>
        <source>Investments [account group]</source>
        <translation>Finanzanlagen</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Umbuchungen</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>GuV</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>Abstimmung</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message numerus="yes">
        <source>%ld exchange rates</source>
        <translation>
            <numerusform>%ld Wechselkurs</numerusform>
            <numerusform>%ld Wechselkurse</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>Die Änderung konnte nicht freigegeben werden</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>Die Buchhaltung hat sich seit der Anfrage geändert; lehnen Sie sie ab und fragen Sie erneut.</translation>
    </message>
    <message numerus="yes">
        <source>Approved %ld changes</source>
        <translation>
            <numerusform>%ld Änderung freigegeben</numerusform>
            <numerusform>%ld Änderungen freigegeben</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>Die Einrichtung konnte nicht übernommen werden</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>Einrichtung von %@ übernommen</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ liegt als Entwurf bereit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>Der Entwurf konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>Die Rechnung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>Wiederkehrende Buchungen konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nichts fällig</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>Alle wiederkehrenden Posten sind bis %@ aktuell.</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>Zu prüfende Entwürfe: %ld. Automatisch gebucht: %ld.</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>Erstellte Rechnungen: %@.</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>Erstellte Eingangsrechnungen: %@.</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>Erstellte Buchungen: %ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>%@ konnte nicht gebucht werden</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Kelvo-Buchhaltung (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>Konnte nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>„%@“ in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>Papierkorb zeigen</translation>
    </message>
    <message>
        <source>This computer has no Trash for this user: the data folder is not known.</source>
        <translation>Dieser Computer hat keinen Papierkorb für diesen Benutzer: Der Datenordner ist unbekannt.</translation>
    </message>
    <message>
        <source>The Trash folder could not be made in “%@”.</source>
        <translation>Der Papierkorb-Ordner konnte in „%@“ nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>Die Beispielbuchhaltung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>Buchhaltung anlegen</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>Die Buchhaltung konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>Importieren und zusammenführen</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>Hinzugefügte Einträge: %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>Bereits in Ihrer Buchhaltung: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>Abweichend von Ihrer Fassung (Ihre Fassung wurde behalten): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>„%@“ importiert</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>Diese Datei konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>Kopie exportieren</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>Entwurf %@ löschen?</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>Sie können das unter „Aktivität“ rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>Alle %ld rückgängig machen?</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>Jeder Datensatz, den diese Änderungen betrafen, wird wiederhergestellt, jeweils als Änderung, die Sie wiederholen können.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Alle rückgängig machen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ hat diese Änderung am %@ vorgenommen. Rückgängig machen stellt jeden Datensatz wie zuvor wieder her, als eine neue Änderung, die Sie wiederholen können.</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>Betroffene Datensätze: %ld.</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>Spätere Änderungen an denselben Datensätzen werden überschrieben.</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>„%@“ rückgängig machen?</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>Trotzdem rückgängig machen</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>%@ entfernen?</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>Rückgängig machen nimmt sie vollständig aus der Buchhaltung. Um eine Spur zu behalten, stornieren Sie sie stattdessen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>Stattdessen stornieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Saldenliste</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Buchhaltung</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Dieses Quartal</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Letztes Quartal</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Seit Jahresbeginn</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>Ende letzten Monats</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>Ende letzten Quartals</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>Ende letzten Jahres</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>Ende dieses Jahres</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Eigener Zeitraum</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>Bücher für den ganzen Zeitraum abgeschlossen</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>Nichts ändert sich, bis der Zeitraum gültig ist; die Seite behält den letzten gültigen Zeitraum.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Aktiva</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Fremdkapital</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Eigenkapital</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Erträge</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Aufwendungen</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>Weitere Konten</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>In dieser Buchhaltung</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Häufig</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>Alle Währungen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>Beliebige Farbe</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>Hilfe zu diesem Bildschirm</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>Braucht Sie: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Nichts braucht Sie</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>KI-Bereich öffnen (Strg+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>Oder geben Sie einen eigenen Wert in das Feld ein.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 gehört zu einer abgeschlossenen Bankabstimmung. Öffnen Sie diese Abstimmung zuerst wieder.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Ein Agent hat %1 geändert, während Sie bearbeitet haben. Ihre Fassung wurde behalten; die Änderung des Agenten steht im Aktivitätsprotokoll.</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Soll (%1) und Haben (%2) müssen gleich sein.</translation>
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
        <source>%@ can connect. Ask it to try again.</source>
        <translation>%@ kann sich verbinden. Bitten Sie es, es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>%@ wants to connect to Kelvo</source>
        <translation>%@ möchte sich mit Kelvo verbinden</translation>
    </message>
    <message>
        <source>%@ wants to create a workspace</source>
        <translation>%@ möchte eine Buchhaltung anlegen</translation>
    </message>
    <message>
        <source>%@ won’t be able to connect</source>
        <translation>%@ kann sich nicht verbinden</translation>
    </message>
    <message>
        <source>%ld px</source>
        <translation>%ld px</translation>
    </message>
    <message>
        <source>A program on this computer is asking to work in your books. Allow it only if you just set it up.</source>
        <translation>Ein Programm auf diesem Computer möchte in Ihren Büchern arbeiten. Erlauben Sie es nur, wenn Sie es gerade eingerichtet haben.</translation>
    </message>
    <message>
        <source>A separate set of books, saved as a .kelvo file you choose.</source>
        <translation>Separate Bücher, gespeichert als .kelvo-Datei Ihrer Wahl.</translation>
    </message>
    <message>
        <source>AI apps keep working with the access you gave them in AI agents.</source>
        <translation>KI-Apps arbeiten mit dem Zugriff weiter, den Sie ihnen unter KI-Agenten gegeben haben.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message numerus="yes">
        <source>Also move its %ld backups to the Trash</source>
        <translation>
            <numerusform>Auch die Sicherung in den Papierkorb legen</numerusform>
            <numerusform>Auch die %ld Sicherungen in den Papierkorb legen</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program already uses this name. Allow this one only if you just set it up.</source>
        <translation>Ein anderes Programm verwendet diesen Namen bereits. Erlauben Sie dieses nur, wenn Sie es gerade eingerichtet haben.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>KI fragen</translation>
    </message>
    <message>
        <source>Ask agent: “%@”</source>
        <translation>Agent fragen: „%@“</translation>
    </message>
    <message>
        <source>Books language</source>
        <translation>Sprache der Bücher</translation>
    </message>
    <message>
        <source>Books start</source>
        <translation>Beginn der Buchhaltung</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Name des Unternehmens</translation>
    </message>
    <message>
        <source>Buy, sell, income or fee</source>
        <translation>Kauf, Verkauf, Ertrag oder Gebühr</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>Darf</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>In Einstellungen → KI-Agenten ändern</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Logo auswählen</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Bild auswählen…</translation>
    </message>
    <message>
        <source>Close books</source>
        <translation>Bücher abschließen</translation>
    </message>
    <message>
        <source>Close the AI panel (Ctrl+J)</source>
        <translation>KI-Bereich schließen (Strg+J)</translation>
    </message>
    <message>
        <source>Close the books through %@?</source>
        <translation>Bücher bis %@ abschließen?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Couldn’t close the books</source>
        <translation>Die Bücher konnten nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Couldn’t save your answer</source>
        <translation>Ihre Antwort konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Create workspace</source>
        <translation>Buchhaltung anlegen</translation>
    </message>
    <message>
        <source>Create workspace…</source>
        <translation>Buchhaltung anlegen…</translation>
    </message>
    <message>
        <source>Created “%@” for %@</source>
        <translation>„%@“ für %@ angelegt</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Don’t allow</source>
        <translation>Nicht erlauben</translation>
    </message>
    <message>
        <source>Double-entry accounting that stays on this computer.</source>
        <translation>Doppelte Buchführung, die auf diesem Computer bleibt.</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to reset</source>
        <translation>Zum Ändern der Größe ziehen · Doppelklick zum Zurücksetzen</translation>
    </message>
    <message>
        <source>Fiscal year starts</source>
        <translation>Geschäftsjahr beginnt</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Eingeklappt</translation>
    </message>
    <message>
        <source>Freelancer</source>
        <translation>Freiberuflich</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>%@ ausblenden</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents.</source>
        <translation>Sie kommt in Ihre Liste der Buchhaltungen. Der Agent kann dann darin mit den Rechten arbeiten, die Sie unter Einstellungen → KI-Agenten festlegen.</translation>
    </message>
    <message>
        <source>Kelvo books</source>
        <translation>Kelvo-Bücher</translation>
    </message>
    <message>
        <source>Kelvo is locked</source>
        <translation>Kelvo ist gesperrt</translation>
    </message>
    <message>
        <source>Kind of business</source>
        <translation>Art des Unternehmens</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Anmeldepasswort</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>In den Papierkorb…</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>„%@“ in den Papierkorb legen?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later.</source>
        <translation>Namen der Startkonten und Steuerschlüssel und die Standardsprache für Rechnungen. Die App behält ihre eigene Sprache, und Sie können alles später umbenennen.</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigieren</translation>
    </message>
    <message>
        <source>New to bookkeeping?</source>
        <translation>Neu in der Buchhaltung?</translation>
    </message>
    <message>
        <source>New workspace</source>
        <translation>Neue Buchhaltung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Not saved to disk</source>
        <translation>Nicht auf dem Datenträger gespeichert</translation>
    </message>
    <message>
        <source>Not saved · sample</source>
        <translation>Nicht gespeichert · Beispiel</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Nicht signiert</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close.</source>
        <translation>Bis Sie wieder in den Einstellungen öffnen, kann an oder vor diesem Tag nichts hinzugefügt oder geändert werden. Abgestimmte und bezahlte Monate eignen sich gut zum Abschließen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Workspace</source>
        <translation>Buchhaltung öffnen</translation>
    </message>
    <message>
        <source>Opening %@…</source>
        <translation>%@ wird geöffnet…</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Satz (%)</translation>
    </message>
    <message>
        <source>Read “Double-entry in five minutes”</source>
        <translation>„Doppelte Buchführung in fünf Minuten“ lesen</translation>
    </message>
    <message>
        <source>Record a %@ trade</source>
        <translation>Transaktion für %@ erfassen</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Reporting currency</source>
        <translation>Berichtswährung</translation>
    </message>
    <message>
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated the day before the books start. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>Berichte, Budgets und Ziele verwenden die Berichtswährung; Konten können weiterhin andere führen. Eröffnungssalden werden auf den Tag vor Beginn der Buchhaltung datiert. Adresse und USt-IdNr. tragen Sie in der Einrichtungsliste ein.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>Verkaufssteuer</translation>
    </message>
    <message>
        <source>Sample books</source>
        <translation>Beispielbücher</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>Gespeichert als</translation>
    </message>
    <message>
        <source>Saved · %@</source>
        <translation>Gespeichert · %@</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Search and commands (Ctrl+K)</source>
        <translation>Suche und Befehle (Strg+K)</translation>
    </message>
    <message>
        <source>Search, run a command, or ask AI…</source>
        <translation>Suchen, Befehl ausführen oder KI fragen…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienstleister</translation>
    </message>
    <message>
        <source>Settings → Privacy &amp; security</source>
        <translation>Einstellungen → Datenschutz &amp; Sicherheit</translation>
    </message>
    <message>
        <source>Show %@</source>
        <translation>%@ einblenden</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation>Signiert von</translation>
    </message>
    <message>
        <source>Start small</source>
        <translation>Klein anfangen</translation>
    </message>
    <message>
        <source>Start your own</source>
        <translation>Eigene Bücher anlegen</translation>
    </message>
    <message>
        <source>Starter chart</source>
        <translation>Startkontenplan</translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>
            <numerusform>Beginnt mit %ld Konto und ohne Steuerschlüssel. Sie können alles später im Kontenplan ändern.</numerusform>
            <numerusform>Beginnt mit %ld Konten und ohne Steuerschlüssel. Sie können alles später im Kontenplan ändern.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>
            <numerusform>Beginnt mit %ld Konto und den Steuerschlüsseln %@. Sie können alles später ändern.</numerusform>
            <numerusform>Beginnt mit %ld Konten und den Steuerschlüsseln %@. Sie können alles später ändern.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Buchhaltung wechseln</translation>
    </message>
    <message>
        <source>Tax on sales</source>
        <translation>Steuer auf Verkäufe</translation>
    </message>
    <message>
        <source>That password is wrong. Try again.</source>
        <translation>Das Passwort ist falsch. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>That record is no longer in the books, so its editor was closed.</source>
        <translation>Dieser Eintrag ist nicht mehr in den Büchern, daher wurde sein Editor geschlossen.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet, so the question wasn’t sent.</source>
        <translation>Der KI-Chat ist in dieser Version noch nicht verfügbar, daher wurde die Frage nicht gesendet.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet.</source>
        <translation>Der KI-Chat ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces.</source>
        <translation>Die Datei kommt in den Papierkorb. Bis Sie ihn leeren, können Sie sie im Dateimanager zurücklegen. Agenten können niemals Buchhaltungen löschen.</translation>
    </message>
    <message>
        <source>This editor isn’t available in this version yet.</source>
        <translation>Dieser Editor ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>This screen isn’t available in this version yet.</source>
        <translation>Diese Ansicht ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>This version can’t check your password yet, so it can’t unlock.</source>
        <translation>Diese Version kann Ihr Passwort noch nicht prüfen und daher nicht entsperren.</translation>
    </message>
    <message>
        <source>Type %@ to confirm</source>
        <translation>Zum Bestätigen %@ eingeben</translation>
    </message>
    <message>
        <source>Type the password you use to log in to this computer.</source>
        <translation>Geben Sie das Passwort ein, mit dem Sie sich an diesem Computer anmelden.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>VAT · GST</source>
        <translation>Umsatzsteuer · GST</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Welcome to Kelvo</source>
        <translation>Willkommen bei Kelvo</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in every workspace in your list</source>
        <translation>Was Einstellungen → KI-Agenten erlaubt, in jeder Buchhaltung Ihrer Liste</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>Was Einstellungen → KI-Agenten erlaubt, in der in Kelvo geöffneten Buchhaltung</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>Buchhaltungen</translation>
    </message>
    <message>
        <source>Your books are stored on this computer only</source>
        <translation>Ihre Bücher liegen nur auf diesem Computer</translation>
    </message>
    <message>
        <source>You’re asked once for each program. If another program uses the same name, Kelvo asks again.</source>
        <translation>Sie werden für jedes Programm einmal gefragt. Verwendet ein anderes Programm denselben Namen, fragt Kelvo erneut.</translation>
    </message>
    <message>
        <source>e.g. Harbor &amp; Pine Studio</source>
        <translation>z. B. Harbor &amp; Pine Studio</translation>
    </message>
    <message>
        <source>“%@” isn’t available in this version yet.</source>
        <translation>„%@“ ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Money account</source>
        <translation>Geldkonto</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Recurring item</source>
        <translation>Wiederkehrender Posten</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Tax code</source>
        <translation>Steuerschlüssel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Zahlungsausgang erfassen</translation>
    </message>
    <message>
        <source>Record refund</source>
        <translation>Erstattung erfassen</translation>
    </message>
    <message>
        <source>Record tax payment</source>
        <translation>Steuerzahlung erfassen</translation>
    </message>
    <message>
        <source>Record tax refund</source>
        <translation>Steuererstattung erfassen</translation>
    </message>
    <message>
        <source>Mark as filed</source>
        <translation>Als eingereicht markieren</translation>
    </message>
    <message>
        <source>Scenario change</source>
        <translation>Szenarioänderung</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import bank statement</source>
        <translation>Kontoauszug importieren</translation>
    </message>
    <message>
        <source>Setup proposal</source>
        <translation>Einrichtungsvorschlag</translation>
    </message>
    <message>
        <source>Customer statement</source>
        <translation>Kundenauszug</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Transaktion</translation>
    </message>
    <message>
        <source>Update prices</source>
        <translation>Kurse aktualisieren</translation>
    </message>
    <message>
        <source>Import trades</source>
        <translation>Transaktionen importieren</translation>
    </message>
    <message>
        <source>Void entry</source>
        <translation>Buchung stornieren</translation>
    </message>
    <message>
        <source>AI provider</source>
        <translation>KI-Anbieter</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>Ausstehende Änderungen</translation>
    </message>
    <message>
        <source>Company value</source>
        <translation>Unternehmenswert</translation>
    </message>
    <message>
        <source>Investment settings</source>
        <translation>Anlageeinstellungen</translation>
    </message>
    <message>
        <source>Agency, studio, consulting</source>
        <translation>Agentur, Studio, Beratung</translation>
    </message>
    <message>
        <source>Shop, e-commerce, wholesale</source>
        <translation>Laden, Onlinehandel, Großhandel</translation>
    </message>
    <message>
        <source>One person, client work</source>
        <translation>Eine Person, Kundenaufträge</translation>
    </message>
    <message>
        <source>Only what Kelvo needs to work; add the rest as you go</source>
        <translation>Nur, was Kelvo braucht; den Rest fügen Sie nach und nach hinzu</translation>
    </message>
    <message>
        <source>No tax</source>
        <translation>Keine Steuer</translation>
    </message>
    <message>
        <source>e.g. 8.25</source>
        <translation>z. B. 8,25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>z. B. 11</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Accounts &amp; contacts</source>
        <translation>Konten &amp; Kontakte</translation>
    </message>
    <message>
        <source>Invoices &amp; bills</source>
        <translation>Rechnungen &amp; Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>New transaction</source>
        <translation>Neue Buchung</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Neue Rechnung</translation>
    </message>
    <message>
        <source>New bill</source>
        <translation>Neue Eingangsrechnung</translation>
    </message>
    <message>
        <source>New recurring item</source>
        <translation>Neuer wiederkehrender Posten</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>Neues Konto</translation>
    </message>
    <message>
        <source>New contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>Create due drafts</source>
        <translation>Fällige Entwürfe anlegen</translation>
    </message>
    <message>
        <source>Import bank statement…</source>
        <translation>Kontoauszug importieren…</translation>
    </message>
    <message>
        <source>New holding</source>
        <translation>Neue Position</translation>
    </message>
    <message>
        <source>Record trade</source>
        <translation>Transaktion erfassen</translation>
    </message>
    <message>
        <source>Import trades from a broker…</source>
        <translation>Transaktionen eines Brokers importieren…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Export a copy…</source>
        <translation>Kopie exportieren…</translation>
    </message>
    <message>
        <source>Start my books</source>
        <translation>Meine Bücher anlegen</translation>
    </message>
    <message>
        <source>Name your business, pick a chart of accounts and your currency. About two minutes.</source>
        <translation>Benennen Sie Ihr Unternehmen, wählen Sie Kontenplan und Währung. Etwa zwei Minuten.</translation>
    </message>
    <message>
        <source>Explore the sample</source>
        <translation>Beispiel erkunden</translation>
    </message>
    <message>
        <source>Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.</source>
        <translation>Kelvo Studio, ein Designstudio mit zwei Jahren Buchhaltung. Nichts, was Sie dort tun, berührt Ihre eigenen Bücher.</translation>
    </message>
    <message>
        <source>Open a file…</source>
        <translation>Datei öffnen…</translation>
    </message>
    <message>
        <source>A .kelvo file from a backup, your accountant, or another computer.</source>
        <translation>Eine .kelvo-Datei aus einer Sicherung, von Ihrer Steuerberatung oder von einem anderen Computer.</translation>
    </message>
    <message>
        <source>New workspace…</source>
        <translation>Neue Buchhaltung…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Open sample books</source>
        <translation>Beispielbücher öffnen</translation>
    </message>
    <message>
        <source>Business profile…</source>
        <translation>Unternehmensprofil…</translation>
    </message>
    <message>
        <source>No results for “%@”</source>
        <translation>Keine Ergebnisse für „%@“</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>SUGGESTED</source>
        <translation>VORSCHLÄGE</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Keine Gruppe</translation>
    </message>
    <message>
        <source>Find or create a group</source>
        <translation>Gruppe suchen oder anlegen</translation>
    </message>
    <message>
        <source>Create group “%@”</source>
        <translation>Gruppe „%@“ anlegen</translation>
    </message>
    <message>
        <source>No groups for this type yet. Type a name to create one.</source>
        <translation>Für diesen Typ gibt es noch keine Gruppen. Geben Sie einen Namen ein, um eine anzulegen.</translation>
    </message>
    <message>
        <source>Only groups for this account’s type are listed.</source>
        <translation>Nur Gruppen für den Typ dieses Kontos werden angezeigt.</translation>
    </message>
    <message>
        <source>Your password couldn’t be checked: %@</source>
        <translation>Ihr Passwort konnte nicht geprüft werden: %@</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Term %ld of %ld</source>
        <translation>Rate %ld von %ld</translation>
    </message>
    <message>
        <source>%@ holds %@</source>
        <translation>%@ hält %@</translation>
    </message>
    <message>
        <source>%@ in %@</source>
        <translation>%@ in %@</translation>
    </message>
    <message>
        <source>%@ in %@ [an amount in a month]</source>
        <translation>%@ im %@</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ ist keiner Eingangsrechnung zugeordnet</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any invoice</source>
        <translation>%@ ist keiner Rechnung zugeordnet</translation>
    </message>
    <message>
        <source>%@ statement showed %@ · reconciled</source>
        <translation>Auszug vom %@ zeigte %@ · abgestimmt</translation>
    </message>
    <message>
        <source>%@, so it stays.</source>
        <translation>%@, daher bleibt sie.</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>
            <numerusform>%ld Konto enthält „%@“ in Name, Nummer oder Gruppe.</numerusform>
            <numerusform>%ld Konten enthalten „%@“ in Name, Nummer oder Gruppe.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>%ld archivierte ausgeblendet</translation>
    </message>
    <message numerus="yes">
        <source>%ld characters</source>
        <translation>
            <numerusform>%ld Zeichen</numerusform>
            <numerusform>%ld Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries</source>
        <translation>
            <numerusform>%ld Buchung</numerusform>
            <numerusform>%ld Buchungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>
            <numerusform>%ld Buchung verwendet es, daher bleibt die Art %@.</numerusform>
            <numerusform>%ld Buchungen verwenden es, daher bleibt die Art %@.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld groups</source>
        <translation>
            <numerusform>%ld Gruppe</numerusform>
            <numerusform>%ld Gruppen</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown</source>
        <translation>%ld von %ld angezeigt</translation>
    </message>
    <message>
        <source>+ %ld archived</source>
        <translation>+ %ld archiviert</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>Ein Bank-, Bar- oder Kartenkonto erscheint unter Bank und kann abgestimmt werden.</translation>
    </message>
    <message>
        <source>Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills.</source>
        <translation>Konten in fünf Arten, gruppiert wie in den meisten Unternehmensberichten. Benennen Sie Konten nach Bedarf um, fügen Sie welche hinzu oder archivieren Sie sie; die Salden füllen sich, während Sie Buchungen, Rechnungen und Eingangsrechnungen erfassen.</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Add account here</source>
        <translation>Konto hier hinzufügen</translation>
    </message>
    <message>
        <source>Add another bank account to free it.</source>
        <translation>Fügen Sie ein weiteres Bankkonto hinzu, um es freizugeben.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Archive %@?</source>
        <translation>%@ archivieren?</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Archived accounts are searched too when Show archived is on.</source>
        <translation>Archivierte Konten werden mitdurchsucht, wenn „Archivierte zeigen“ an ist.</translation>
    </message>
    <message>
        <source>Archived accounts are searched too.</source>
        <translation>Archivierte Konten werden mitdurchsucht.</translation>
    </message>
    <message>
        <source>Archived · hidden from lists and pickers. Nothing new can post here.</source>
        <translation>Archiviert · in Listen und Auswahlen ausgeblendet. Hier kann nichts Neues gebucht werden.</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>Archivieren…</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktiva</translation>
    </message>
    <message>
        <source>Assets = Liabilities + Equity + Income − expenses</source>
        <translation>Aktiva = Fremdkapital + Eigenkapital + Erträge − Aufwendungen</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>Aktiva sind nicht gleich Fremdkapital + Eigenkapital + Erträge − Aufwendungen. Eine gebuchte Buchung ist nicht ausgeglichen.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgeglichen</translation>
    </message>
    <message>
        <source>Bank [kind]</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>Bankkonto</translation>
    </message>
    <message>
        <source>Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.</source>
        <translation>Bank-, Bar- und Kartenkonten gehören zu den Aktiva oder zum Fremdkapital: Wählen Sie Aktiva oder Fremdkapital, um eines zu kennzeichnen.</translation>
    </message>
    <message>
        <source>Bills post what you owe suppliers to this account.</source>
        <translation>Eingangsrechnungen buchen Ihre Schulden bei Lieferanten auf dieses Konto.</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Card [kind]</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Cash [kind]</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Cash account</source>
        <translation>Kassenkonto</translation>
    </message>
    <message>
        <source>Choose another account for this job in its account form first.</source>
        <translation>Wählen Sie zuerst im Kontoformular ein anderes Konto für diese Aufgabe.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Nummer kopieren</translation>
    </message>
    <message>
        <source>Couldn’t delete the account</source>
        <translation>Konto konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Couldn’t remove the group</source>
        <translation>Gruppe konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Couldn’t save the account</source>
        <translation>Konto konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Haben</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Währungen</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Delete %@?</source>
        <translation>%@ löschen?</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Doesn’t match open bills</source>
        <translation>Stimmt nicht mit offenen Eingangsrechnungen überein</translation>
    </message>
    <message>
        <source>Doesn’t match open invoices</source>
        <translation>Stimmt nicht mit offenen Rechnungen überein</translation>
    </message>
    <message>
        <source>Earlier years</source>
        <translation>Vorjahre</translation>
    </message>
    <message>
        <source>Earned in %@</source>
        <translation>Eingenommen %@</translation>
    </message>
    <message>
        <source>Earned since %@</source>
        <translation>Eingenommen seit %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years · not posted</source>
        <translation>Ergebnis der Vorjahre · nicht gebucht</translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation>Konto bearbeiten</translation>
    </message>
    <message>
        <source>Exchange gains and losses</source>
        <translation>Kursgewinne und -verluste</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Aufwand</translation>
    </message>
    <message>
        <source>Gains and losses from exchange rates are booked here.</source>
        <translation>Gewinne und Verluste aus Wechselkursen werden hier gebucht.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>Gruppenaktionen</translation>
    </message>
    <message>
        <source>Hide unused</source>
        <translation>Unbenutzte ausblenden</translation>
    </message>
    <message>
        <source>Income − expenses</source>
        <translation>Erträge − Aufwendungen</translation>
    </message>
    <message>
        <source>Invoices post what customers owe to this account.</source>
        <translation>Rechnungen buchen die Forderungen an Kunden auf dieses Konto.</translation>
    </message>
    <message>
        <source>It appears in your chart, pickers and reports.</source>
        <translation>Es erscheint in Ihrem Kontenplan, in Auswahlen und Berichten.</translation>
    </message>
    <message>
        <source>It has no entries, so nothing else changes. You can undo this from Activity.</source>
        <translation>Es hat keine Buchungen, daher ändert sich sonst nichts. Sie können dies unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>It has no entries.</source>
        <translation>Es hat keine Buchungen.</translation>
    </message>
    <message>
        <source>It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.</source>
        <translation>Es verschwindet aus Listen und Auswahlen, und nichts Neues kann darauf gebucht werden. Sein Verlauf bleibt in den Büchern und jedem Bericht, und Wiederherstellen holt es zurück.</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>
            <numerusform>Sein Konto bleibt und verlässt die Gruppe. In den Büchern ändert sich nichts.</numerusform>
            <numerusform>Seine %ld Konten bleiben und verlassen die Gruppe. In den Büchern ändert sich nichts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>
            <numerusform>Seine Buchung und %2$@ zählen weiter in %3$@ und jedem Bericht.</numerusform>
            <numerusform>Seine %ld Buchungen und %@ zählen weiter in %@ und jedem Bericht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its account stays and moves out of the group. Nothing in the books changes.</source>
        <translation>Sein Konto bleibt und verlässt die Gruppe. In den Büchern ändert sich nichts.</translation>
    </message>
    <message>
        <source>Its balance of %@ still counts in the totals.</source>
        <translation>Sein Saldo von %@ zählt weiter in den Summen.</translation>
    </message>
    <message>
        <source>Its entry and %@ still count in %@ and every report.</source>
        <translation>Seine Buchung und %@ zählen weiter in %@ und jedem Bericht.</translation>
    </message>
    <message>
        <source>It’s your only bank account, so Banking and transactions need it.</source>
        <translation>Es ist Ihr einziges Bankkonto, daher brauchen Bank und Buchungen es.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>Letzte Buchung</translation>
    </message>
    <message>
        <source>Last reconciled</source>
        <translation>Zuletzt abgestimmt</translation>
    </message>
    <message>
        <source>Learn the chart</source>
        <translation>Kontenplan kennenlernen</translation>
    </message>
    <message>
        <source>Liability</source>
        <translation>Fremdkapital</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Locked while it does this job.</source>
        <translation>Gesperrt, solange es diese Aufgabe erfüllt.</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>Zusammenführen mit …</translation>
    </message>
    <message>
        <source>Most accounts use one. A multi-currency wallet can hold several.</source>
        <translation>Die meisten Konten nutzen eine. Ein Mehrwährungskonto kann mehrere halten.</translation>
    </message>
    <message>
        <source>Name it to add it</source>
        <translation>Benennen, um es hinzuzufügen</translation>
    </message>
    <message>
        <source>Name, code and group were searched.</source>
        <translation>Name, Nummer und Gruppe wurden durchsucht.</translation>
    </message>
    <message>
        <source>Never reconciled</source>
        <translation>Nie abgestimmt</translation>
    </message>
    <message>
        <source>New account in %@</source>
        <translation>Neues Konto in %@</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next free</source>
        <translation>Nächste freie</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No entries use this account yet, so it can be deleted.</source>
        <translation>Noch keine Buchung verwendet dieses Konto, daher kann es gelöscht werden.</translation>
    </message>
    <message>
        <source>No entries yet</source>
        <translation>Noch keine Buchungen</translation>
    </message>
    <message>
        <source>Nobody has used this account yet, so it can be deleted from the … menu.</source>
        <translation>Dieses Konto wurde noch nicht verwendet und kann über das …-Menü gelöscht werden.</translation>
    </message>
    <message>
        <source>Nobody has used this account yet. It does a job for the app, so it stays.</source>
        <translation>Dieses Konto wurde noch nicht verwendet. Es erfüllt eine Aufgabe für die App und bleibt daher.</translation>
    </message>
    <message>
        <source>None set: it posts in %@, the books’ currency.</source>
        <translation>Keine festgelegt: Es bucht in %@, der Währung der Bücher.</translation>
    </message>
    <message>
        <source>Normal balance</source>
        <translation>Normaler Saldo</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Noch nicht</translation>
    </message>
    <message>
        <source>Nothing is posted yet, so every account is unused.</source>
        <translation>Noch ist nichts gebucht, daher sind alle Konten unbenutzt.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nichts anzuzeigen</translation>
    </message>
    <message>
        <source>Off by %@</source>
        <translation>Differenz %@</translation>
    </message>
    <message>
        <source>Only bank account</source>
        <translation>Einziges Bankkonto</translation>
    </message>
    <message>
        <source>Open in ledger</source>
        <translation>Im Hauptbuch öffnen</translation>
    </message>
    <message>
        <source>Pick one, or type a name to create it.</source>
        <translation>Wählen Sie eine aus oder geben Sie einen Namen ein, um sie anzulegen.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.</source>
        <translation>Gewinn früherer Geschäftsjahre. Erträge und Aufwendungen beginnen in jedem Geschäftsjahr neu, daher hält diese Zeile die Bücher ausgeglichen. Es wird nichts gebucht.</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>Abstimmen</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>Remove group…</source>
        <translation>Gruppe entfernen…</translation>
    </message>
    <message>
        <source>Remove the group “%@”?</source>
        <translation>Gruppe „%@“ entfernen?</translation>
    </message>
    <message>
        <source>Rename group…</source>
        <translation>Gruppe umbenennen…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Search name, code or group</source>
        <translation>Name, Nummer oder Gruppe suchen</translation>
    </message>
    <message>
        <source>Searching names, codes and group names</source>
        <translation>Suche in Namen, Nummern und Gruppennamen</translation>
    </message>
    <message>
        <source>Show archived</source>
        <translation>Archivierte zeigen</translation>
    </message>
    <message>
        <source>Show archived accounts</source>
        <translation>Archivierte Konten zeigen</translation>
    </message>
    <message>
        <source>Shows on Banking and can be reconciled.</source>
        <translation>Erscheint unter Bank und kann abgestimmt werden.</translation>
    </message>
    <message>
        <source>Spent in %@</source>
        <translation>Ausgegeben %@</translation>
    </message>
    <message>
        <source>Spent since %@</source>
        <translation>Ausgegeben seit %@</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Verwendet von</translation>
    </message>
    <message>
        <source>Used by bills</source>
        <translation>Von Eingangsrechnungen verwendet</translation>
    </message>
    <message>
        <source>Used by invoices</source>
        <translation>Von Rechnungen verwendet</translation>
    </message>
    <message>
        <source>You can rename it, but it can’t be deleted, archived or changed to another type while it does this job.</source>
        <translation>Sie können es umbenennen, aber nicht löschen, archivieren oder einer anderen Art zuordnen, solange es diese Aufgabe erfüllt.</translation>
    </message>
    <message>
        <source>Your starter chart</source>
        <translation>Ihr Start-Kontenplan</translation>
    </message>
    <message>
        <source>e.g. Software subscriptions</source>
        <translation>z. B. Software-Abos</translation>
    </message>
    <message>
        <source>from the group’s menu</source>
        <translation>aus dem Gruppenmenü</translation>
    </message>
    <message>
        <source>group name matches</source>
        <translation>Gruppenname passt</translation>
    </message>
    <message>
        <source>in credit</source>
        <translation>im Guthaben</translation>
    </message>
    <message>
        <source>last %@</source>
        <translation>zuletzt %@</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>keine Buchungen</translation>
    </message>
    <message>
        <source>nothing since %@</source>
        <translation>nichts seit %@</translation>
    </message>
    <message>
        <source>one entry</source>
        <translation>eine Buchung</translation>
    </message>
    <message>
        <source>owed</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>shown while open</source>
        <translation>angezeigt, solange geöffnet</translation>
    </message>
    <message>
        <source>Every account here is unused. Turn off Hide unused to see them.</source>
        <translation>Alle Konten hier sind unbenutzt. Schalten Sie „Unbenutzte ausblenden“ aus, um sie zu sehen.</translation>
    </message>
    <message>
        <source>%@ already exists in %@.</source>
        <translation>%@ gibt es bereits in %@.</translation>
    </message>
    <message>
        <source>%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.</source>
        <translation>%@ entfällt, ihre Konten behalten Nummern, Namen und Verlauf. In den Büchern ändert sich nichts.</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts in %@</source>
        <translation>
            <numerusform>%ld Konto in %@</numerusform>
            <numerusform>%ld Konten in %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>Gruppe wählen</translation>
    </message>
    <message>
        <source>Couldn’t merge the groups</source>
        <translation>Gruppen konnten nicht zusammengeführt werden</translation>
    </message>
    <message>
        <source>Couldn’t rename the group</source>
        <translation>Gruppe konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Merge %@ into…</source>
        <translation>%@ zusammenführen mit …</translation>
    </message>
    <message>
        <source>Merge into %@</source>
        <translation>Zusammenführen mit %@</translation>
    </message>
    <message>
        <source>Nothing in the books changes.</source>
        <translation>In den Büchern ändert sich nichts.</translation>
    </message>
    <message>
        <source>Only groups in %@ are listed.</source>
        <translation>Nur Gruppen in %@ werden angezeigt.</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld accounts.</source>
        <translation>
            <numerusform>Benennt sie auf ihrem Konto um.</numerusform>
            <numerusform>Benennt sie auf allen %ld Konten um.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its account.</source>
        <translation>Benennt sie auf ihrem Konto um.</translation>
    </message>
    <message>
        <source>There is no other group in %@ to merge into. Rename it to create one.</source>
        <translation>In %@ gibt es keine andere Gruppe zum Zusammenführen. Benennen Sie sie um, um eine anzulegen.</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message numerus="yes">
        <source>%ld pages</source>
        <translation>
            <numerusform>%ld Seite</numerusform>
            <numerusform>%ld Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Full invoice</source>
        <translation>Ganze Rechnung</translation>
    </message>
    <message>
        <source>Payment request · term %ld of %ld</source>
        <translation>Zahlungsaufforderung · Rate %ld von %ld</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Not in the books any more</source>
        <translation>Nicht mehr in den Büchern</translation>
    </message>
    <message>
        <source>This document was deleted or undone.</source>
        <translation>Dieses Dokument wurde gelöscht oder rückgängig gemacht.</translation>
    </message>
    <message>
        <source>Couldn’t make the preview</source>
        <translation>Vorschau konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Try Export PDF instead.</source>
        <translation>Versuchen Sie stattdessen „PDF exportieren“.</translation>
    </message>
    <message>
        <source>Couldn’t export</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Password-protect the PDF</source>
        <translation>PDF mit Passwort schützen</translation>
    </message>
    <message>
        <source>It opens only with the password. Send the password separately, by message or a call.</source>
        <translation>Sie öffnet sich nur mit dem Passwort. Schicken Sie das Passwort getrennt, per Nachricht oder Anruf.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Use at least 6 characters.</source>
        <translation>Mindestens 6 Zeichen verwenden.</translation>
    </message>
    <message>
        <source>Use at least 6 characters for the password, or untick Password-protect the PDF.</source>
        <translation>Verwende mindestens 6 Zeichen für das Passwort oder entferne das Häkchen bei „PDF mit Passwort schützen“.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Exactly what the PDF looks like</source>
        <translation>Genau so sieht das PDF aus</translation>
    </message>
    <message>
        <source>Fit the page, or show it at 100%</source>
        <translation>Seite einpassen oder in 100 % zeigen</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld Eingangsrechnung ist noch offen (%@) auf %@.</numerusform>
            <numerusform>%ld Eingangsrechnungen sind noch offen (%@) auf %@.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld Rechnung ist noch offen (%@) auf %@.</numerusform>
            <numerusform>%ld Rechnungen sind noch offen (%@) auf %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>1 Eingangsrechnung ist noch offen (%@) auf %@.</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>1 Rechnung ist noch offen (%@) auf %@.</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>Bereits erhaltene Eingangsrechnungen werden weiter über %@ ausgeglichen: Ihre Zahlungen, Erstattungen und Gutschriften gleichen das Konto aus, auf das sie gebucht wurden.</translation>
    </message>
    <message>
        <source>Choose account</source>
        <translation>Konto wählen</translation>
    </message>
    <message>
        <source>Couldn’t switch the account</source>
        <translation>Konto konnte nicht gewechselt werden</translation>
    </message>
    <message>
        <source>From now on, every new bill posts what you owe to %@.</source>
        <translation>Ab jetzt bucht jede neue Eingangsrechnung Ihre Schuld auf %@.</translation>
    </message>
    <message>
        <source>From now on, every new invoice posts what the customer owes to %@.</source>
        <translation>Ab jetzt bucht jede neue Rechnung die Forderung an den Kunden auf %@.</translation>
    </message>
    <message>
        <source>From now on, gains and losses from exchange rates are booked to %@.</source>
        <translation>Ab jetzt werden Kursgewinne und -verluste auf %@ gebucht.</translation>
    </message>
    <message>
        <source>Hand this job to</source>
        <translation>Aufgabe übergeben an</translation>
    </message>
    <message>
        <source>Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>Bereits gestellte Rechnungen werden weiter über %@ ausgeglichen: Ihre Zahlungen, Erstattungen und Gutschriften gleichen das Konto aus, auf das sie gebucht wurden.</translation>
    </message>
    <message>
        <source>No other account can do this job yet: add one of the same type first.</source>
        <translation>Noch kann kein anderes Konto diese Aufgabe übernehmen: Legen Sie zuerst eines derselben Art an.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Past entries don’t move: %@ keeps its %@ and its history.</source>
        <translation>Frühere Buchungen bleiben: %@ behält seine %@ und seinen Verlauf.</translation>
    </message>
    <message>
        <source>Switch…</source>
        <translation>Wechseln…</translation>
    </message>
    <message>
        <source>They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.</source>
        <translation>Sie werden dort beglichen, daher halten beide Konten eine Weile Beträge; die Fälligkeitsanalyse und die Prüfung im Bereich zählen sie zusammen.</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>%@ verwenden</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>%@ für Eingangsrechnungen verwenden</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>%@ für Eingangsrechnungen verwenden?</translation>
    </message>
    <message>
        <source>Use %@ for exchange gains and losses?</source>
        <translation>%@ für Kursgewinne und -verluste verwenden?</translation>
    </message>
    <message>
        <source>Use %@ for invoices</source>
        <translation>%@ für Rechnungen verwenden</translation>
    </message>
    <message>
        <source>Use %@ for invoices?</source>
        <translation>%@ für Rechnungen verwenden?</translation>
    </message>
    <message>
        <source>You can switch back here any time.</source>
        <translation>Sie können hier jederzeit zurückwechseln.</translation>
    </message>
    <message>
        <source>Kelvo is trying to %@.</source>
        <translation>Kelvo möchte %@.</translation>
    </message>
    <message>
        <source>Type your login password to allow this.</source>
        <translation>Geben Sie Ihr Anmeldepasswort ein, um dies zu erlauben.</translation>
    </message>
    <message>
        <source>%@ · no rate</source>
        <translation>%@ · kein Kurs</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Salden</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Letzte Aktivität</translation>
    </message>
    <message>
        <source>in %@</source>
        <translation>in %@</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.</source>
        <translation>%@ legt die Trennzeichen für alle Rechnungen fest, daher wird diese Rechnung auf %@ als %@ geschrieben, nicht %@.</translation>
    </message>
    <message>
        <source>This invoice is in %@ and %@, so amounts are written %@.</source>
        <translation>Diese Rechnung ist auf %@ und in %@, daher werden Beträge als %@ geschrieben.</translation>
    </message>
    <message>
        <source>Your books stay in %@ (%@).</source>
        <translation>Ihre Bücher bleiben in %@ (%@).</translation>
    </message>
    <message>
        <source>How amounts are written on this invoice</source>
        <translation>So werden Beträge auf dieser Rechnung geschrieben</translation>
    </message>
    <message>
        <source>%@ on %@</source>
        <translation>%@ auf %@</translation>
    </message>
    <message>
        <source>Accepted by</source>
        <translation>Angenommen von</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Kontoinhaber</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>Kontonummer</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Amount due</source>
        <translation>Fälliger Betrag</translation>
    </message>
    <message>
        <source>Amount due now</source>
        <translation>Jetzt fällig</translation>
    </message>
    <message>
        <source>Amount in words</source>
        <translation>Betrag in Worten</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Gezahlter Betrag</translation>
    </message>
    <message>
        <source>Attn. %@</source>
        <translation>z. Hd. %@</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>Offener Betrag</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank details print once the invoice is issued.</source>
        <translation>Die Bankverbindung wird gedruckt, sobald die Rechnung ausgestellt ist.</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Eingangsrechnung</translation>
    </message>
    <message>
        <source>Bill from %@</source>
        <translation>Eingangsrechnung von %@</translation>
    </message>
    <message>
        <source>Billed in full on %@, paid in parts</source>
        <translation>Am %@ vollständig berechnet, in Raten zahlbar</translation>
    </message>
    <message>
        <source>Billed to</source>
        <translation>Rechnung an</translation>
    </message>
    <message>
        <source>Branch, SWIFT or IBAN</source>
        <translation>Filiale, SWIFT oder IBAN</translation>
    </message>
    <message>
        <source>Brought forward</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>Zu übertragen</translation>
    </message>
    <message>
        <source>Contract total</source>
        <translation>Vertragssumme</translation>
    </message>
    <message>
        <source>Credit note</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>Credit total</source>
        <translation>Gutschrift gesamt</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>Gutgeschrieben</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date, name and signature</source>
        <translation>Datum, Name und Unterschrift</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Disc.</source>
        <translation>Rab.</translation>
    </message>
    <message>
        <source>Draft · not issued yet, don’t pay it.</source>
        <translation>Entwurf · noch nicht ausgestellt, bitte nicht bezahlen.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Für</translation>
    </message>
    <message>
        <source>Internal copy</source>
        <translation>Interne Kopie</translation>
    </message>
    <message>
        <source>Internal copy of the supplier’s bill.</source>
        <translation>Interne Kopie der Eingangsrechnung.</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Invoice %@</source>
        <translation>Rechnung %@</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>Rechnungsbetrag</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Ausgestellt</translation>
    </message>
    <message>
        <source>Left after this</source>
        <translation>Danach offen</translation>
    </message>
    <message>
        <source>Left to pay</source>
        <translation>Noch zu zahlen</translation>
    </message>
    <message>
        <source>Next payment</source>
        <translation>Nächste Zahlung</translation>
    </message>
    <message>
        <source>No bank account in %@ is set up. Ask %@ for payment details.</source>
        <translation>Für %@ ist kein Bankkonto eingerichtet. Bitte %@ um die Zahlungsdaten.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Not yet [paid]</source>
        <translation>Noch nicht bezahlt</translation>
    </message>
    <message>
        <source>Nothing else to pay</source>
        <translation>Nichts mehr zu zahlen</translation>
    </message>
    <message>
        <source>Number given on issue</source>
        <translation>Nummer bei Ausstellung</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Paid in full on %@. Thank you!</source>
        <translation>Am %@ vollständig bezahlt. Vielen Dank!</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>Bisher bezahlt</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>Teilweise bezahlt</translation>
    </message>
    <message>
        <source>Pay to</source>
        <translation>Zahlbar an</translation>
    </message>
    <message>
        <source>Payment by bank transfer</source>
        <translation>Zahlung per Überweisung</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>Zahlungsplan</translation>
    </message>
    <message>
        <source>Payment request</source>
        <translation>Zahlungsaufforderung</translation>
    </message>
    <message>
        <source>Payments go to the oldest term first.</source>
        <translation>Zahlungen gehen zuerst an die älteste Rate.</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Questions? %@</source>
        <translation>Fragen? %@</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Received %@ of %@ · on %@</source>
        <translation>%@ von %@ erhalten · am %@</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Refund due</source>
        <translation>Erstattung fällig</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Stamp and signature</source>
        <translation>Stempel und Unterschrift</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>Subtotal · discounts included</source>
        <translation>Zwischensumme · inkl. Rabatte</translation>
    </message>
    <message>
        <source>Tax ID %@</source>
        <translation>USt-IdNr. %@</translation>
    </message>
    <message>
        <source>Reg. no. %@</source>
        <translation>Reg.-Nr. %@</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Zahlungsbedingungen</translation>
    </message>
    <message>
        <source>%ld payments</source>
        <translation>%ld Zahlungen</translation>
    </message>
    <message>
        <source>%ld payments, billed in full</source>
        <translation>%ld Zahlungen, vollständig berechnet</translation>
    </message>
    <message>
        <source>Thank you for your business.</source>
        <translation>Vielen Dank für Ihren Auftrag.</translation>
    </message>
    <message>
        <source>This credit note</source>
        <translation>Diese Gutschrift</translation>
    </message>
    <message>
        <source>This credit note reduces invoice %@.</source>
        <translation>Diese Gutschrift mindert Rechnung %@.</translation>
    </message>
    <message>
        <source>This invoice was voided. Don’t pay it.</source>
        <translation>Diese Rechnung wurde storniert. Bitte nicht bezahlen.</translation>
    </message>
    <message>
        <source>This payment closes invoice %@.</source>
        <translation>Diese Zahlung schließt Rechnung %@ ab.</translation>
    </message>
    <message>
        <source>This request</source>
        <translation>Diese Aufforderung</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Total (%@)</source>
        <translation>Gesamt (%@)</translation>
    </message>
    <message>
        <source>Total due now</source>
        <translation>Jetzt fällig gesamt</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Einzelpreis</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unbezahlt</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>Vendor credit</source>
        <translation>Lieferantengutschrift</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>continued</source>
        <translation>Fortsetzung</translation>
    </message>
    <message>
        <source>internal copy</source>
        <translation>interne Kopie</translation>
    </message>
    <message>
        <source>term %ld of %ld</source>
        <translation>Rate %ld von %ld</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.</source>
        <translation>Direkt auf dieses Konto gebuchte Buchungen gehören zu keiner Eingangsrechnung und erscheinen daher nie als zu zahlen.</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere.</source>
        <translation>Direkt auf dieses Konto gebuchte Buchungen gehören zu keiner Rechnung, daher wird niemand zur Zahlung aufgefordert. Verwenden Sie eine Rechnung oder buchen Sie sie anderswo.</translation>
    </message>
    <message>
        <source>In the books</source>
        <translation>In den Büchern</translation>
    </message>
    <message>
        <source>Matches open bills</source>
        <translation>Stimmt mit offenen Eingangsrechnungen überein</translation>
    </message>
    <message>
        <source>Matches open invoices</source>
        <translation>Stimmt mit offenen Rechnungen überein</translation>
    </message>
    <message>
        <source>Not linked to a document</source>
        <translation>Keinem Beleg zugeordnet</translation>
    </message>
    <message>
        <source>Open bills</source>
        <translation>Offene Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>Offene Rechnungen</translation>
    </message>
    <message>
        <source>Printed in %@ and %@ for %@. The app’s screens keep %@.</source>
        <translation>Gedruckt auf %@ und in %@ für %@. Die Ansichten der App bleiben bei %@.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Before your books started</source>
        <translation>Vor Beginn Ihrer Buchhaltung</translation>
    </message>
    <message>
        <source>Click to open the ledger</source>
        <translation>Klicken, um das Hauptbuch zu öffnen</translation>
    </message>
    <message>
        <source>Month-end balance</source>
        <translation>Saldo zum Monatsende</translation>
    </message>
    <message>
        <source>Monthly total</source>
        <translation>Monatssumme</translation>
    </message>
    <message>
        <source>books start %@</source>
        <translation>Buchhaltung beginnt am %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started. Lines dated in it will show here as they are posted.</source>
        <translation>%@ hat noch nicht begonnen. Buchungszeilen mit Datum darin erscheinen hier, sobald sie gebucht sind.</translation>
    </message>
    <message>
        <source>Books closed through %@ · lines above can’t change</source>
        <translation>Bücher abgeschlossen bis %@ · Zeilen darüber können nicht geändert werden</translation>
    </message>
    <message>
        <source>Closing balance · %@</source>
        <translation>Schlusssaldo · %@</translation>
    </message>
    <message>
        <source>Fiscal year %@ · Settings › Fiscal year &amp; closing</source>
        <translation>Geschäftsjahr %@ · Einstellungen › Geschäftsjahr &amp; Abschluss</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>Neues Geschäftsjahr · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>Neues Geschäftsjahr · %@ · der Saldo beginnt wieder bei 0</translation>
    </message>
    <message>
        <source>No lines in %@. The balance didn’t move.</source>
        <translation>Keine Zeilen in %@. Der Saldo hat sich nicht bewegt.</translation>
    </message>
    <message>
        <source>Opening balance · %@</source>
        <translation>Anfangssaldo · %@</translation>
    </message>
    <message>
        <source>Profit of the fiscal year that ended %@ · added on %@</source>
        <translation>Gewinn des am %@ beendeten Geschäftsjahres · hinzugefügt am %@</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>Seit Beginn des Geschäftsjahres · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>Gewinn aller Geschäftsjahre vor %@, aus Erträgen und Aufwendungen ermittelt · im Anfangssaldo enthalten</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>Das Geschäftsjahr der Bücher soll im Monat %ld beginnen, den es nicht gibt; die Datumsvorschläge zählen das Jahr daher ab %@.</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Couldn’t change the brand</source>
        <translation>Marke konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Couldn’t change the language</source>
        <translation>Sprache konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Customer’s · %@</source>
        <translation>Sprache des Kunden · %@</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>Agent fragen</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>Kopie exportieren…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>Hilfe zu diesem Bildschirm</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>Import &amp; Merge…</source>
        <translation>Importieren und zusammenführen…</translation>
    </message>
    <message>
        <source>Import Bank Statement…</source>
        <translation>Kontoauszug importieren…</translation>
    </message>
    <message>
        <source>Kelvo Help</source>
        <translation>Kelvo-Hilfe</translation>
    </message>
    <message>
        <source>New Transaction…</source>
        <translation>Neue Buchung…</translation>
    </message>
    <message>
        <source>New Workspace…</source>
        <translation>Neue Buchhaltung…</translation>
    </message>
    <message>
        <source>Open Fresh Sample Books</source>
        <translation>Neue Beispielbücher öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Redo %@</source>
        <translation>Wiederholen: %@</translation>
    </message>
    <message>
        <source>Search and Commands…</source>
        <translation>Suche und Befehle…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
    <message>
        <source>Switch Workspace…</source>
        <translation>Buchhaltung wechseln…</translation>
    </message>
    <message>
        <source>Undo %@</source>
        <translation>Rückgängig: %@</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>%@ created “%@”</source>
        <translation>%@ hat „%@“ angelegt</translation>
    </message>
    <message>
        <source>%@ per 1 %@</source>
        <translation>%@ pro 1 %@</translation>
    </message>
    <message>
        <source>%@ proposes a setup for %@</source>
        <translation>%@ schlägt eine Einrichtung für %@ vor</translation>
    </message>
    <message>
        <source>%@ rate on %@</source>
        <translation>%@-Kurs am %@</translation>
    </message>
    <message>
        <source>1 problem to fix</source>
        <translation>1 Problem zu beheben</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Accounts [money accounts]</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Accounts &amp; settings</source>
        <translation>Konten &amp; Einstellungen</translation>
    </message>
    <message>
        <source>Accounts, entries, reports, activity, contacts</source>
        <translation>Konten, Buchungen, Berichte, Aktivität, Kontakte</translation>
    </message>
    <message>
        <source>Add and change brands; delete only brands without invoices</source>
        <translation>Marken hinzufügen und ändern; nur Marken ohne Rechnungen löschen</translation>
    </message>
    <message>
        <source>Add and edit customers and vendors</source>
        <translation>Kunden und Lieferanten hinzufügen und bearbeiten</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Agents are waiting for you</source>
        <translation>Agenten warten auf Sie</translation>
    </message>
    <message>
        <source>An agent</source>
        <translation>Ein Agent</translation>
    </message>
    <message>
        <source>Apply setup</source>
        <translation>Einrichtung übernehmen</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Approve all (%ld)</source>
        <translation>Alle freigeben (%ld)</translation>
    </message>
    <message>
        <source>Balanced · Apply will post one opening entry dated %@</source>
        <translation>Ausgeglichen · Beim Übernehmen wird eine Eröffnungsbuchung zum %@ gebucht</translation>
    </message>
    <message>
        <source>Balances on %@ · the books start %@</source>
        <translation>Salden zum %@ · die Buchhaltung beginnt am %@</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marken</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Chart of accounts, opening balances, tax codes, business details</source>
        <translation>Kontenplan, Eröffnungssalden, Steuerschlüssel, Unternehmensdaten</translation>
    </message>
    <message>
        <source>Create, edit, issue, credit and void them; payments and refunds</source>
        <translation>Erstellen, bearbeiten, ausstellen, gutschreiben und stornieren; Zahlungen und Erstattungen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message numerus="yes">
        <source>Decline %ld changes?</source>
        <translation>
            <numerusform>%ld Änderung ablehnen?</numerusform>
            <numerusform>%ld Änderungen ablehnen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Decline all</source>
        <translation>Alle ablehnen</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Discard the setup from %@?</source>
        <translation>Einrichtung von %@ verwerfen?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Holdings, trades, prices and month-end revaluation</source>
        <translation>Positionen, Transaktionen, Kurse und Neubewertung zum Monatsende</translation>
    </message>
    <message>
        <source>Income tax rate</source>
        <translation>Einkommensteuersatz</translation>
    </message>
    <message>
        <source>Invoice language</source>
        <translation>Rechnungssprache</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Legal name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New account %@ needs a name and a type (asset, liability, equity, income or expense).</source>
        <translation>Das neue Konto %@ braucht einen Namen und eine Art (Aktiva, Passiva, Eigenkapital, Ertrag oder Aufwand).</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Neuer Wert</translation>
    </message>
    <message>
        <source>No %@ rate for %@. Add one to rates or give the line a rate.</source>
        <translation>Kein %@-Kurs für %@. Fügen Sie einen zu den Kursen hinzu oder geben Sie der Zeile einen Kurs.</translation>
    </message>
    <message>
        <source>No account with code %@, and the proposal doesn’t add one.</source>
        <translation>Kein Konto mit der Nummer %@, und der Vorschlag fügt keines hinzu.</translation>
    </message>
    <message>
        <source>Nothing in it is applied. %@ is told it was discarded. Your files stay; you can hand them over again.</source>
        <translation>Nichts davon wird übernommen. %@ erfährt, dass es verworfen wurde. Ihre Dateien bleiben; Sie können sie erneut übergeben.</translation>
    </message>
    <message>
        <source>Nothing in them is made. The agents are told they were declined.</source>
        <translation>Nichts davon wird ausgeführt. Die Agenten erfahren, dass sie abgelehnt wurden.</translation>
    </message>
    <message>
        <source>Nothing is waiting.</source>
        <translation>Nichts wartet.</translation>
    </message>
    <message>
        <source>Opening balances are dated</source>
        <translation>Eröffnungssalden datiert auf</translation>
    </message>
    <message>
        <source>Opening balances need a date: the day before the books start.</source>
        <translation>Eröffnungssalden brauchen ein Datum: den Tag vor Beginn der Buchhaltung.</translation>
    </message>
    <message>
        <source>Opening balances on %@ are in a closed period (closed through %@).</source>
        <translation>Eröffnungssalden zum %@ liegen in einem abgeschlossenen Zeitraum (abgeschlossen bis %@).</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ are dated on or before it.</source>
        <translation>Eröffnungssalden zum %@ müssen vor allen anderen Buchungen liegen, aber %@ sind an oder vor diesem Tag datiert.</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ is dated on or before it.</source>
        <translation>Eröffnungssalden zum %@ müssen vor allen anderen Buchungen liegen, aber %@ ist an oder vor diesem Tag datiert.</translation>
    </message>
    <message>
        <source>Other accounts already in the books stay as they are: %ld.</source>
        <translation>Andere Konten in den Büchern bleiben, wie sie sind: %ld.</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planung</translation>
    </message>
    <message>
        <source>Preview · nothing is recorded until you apply. Applying makes one change, marked as %@’s, that you can undo from Activity.</source>
        <translation>Vorschau · nichts wird gebucht, bis Sie übernehmen. Das Übernehmen ist eine Änderung, als die von %@ markiert, die Sie unter Aktivität rückgängig machen können.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Read books &amp; reports</source>
        <translation>Bücher &amp; Berichte lesen</translation>
    </message>
    <message>
        <source>Record and import transactions, categories, rates, rules</source>
        <translation>Buchungen und Kategorien erfassen und importieren, Kurse, Regeln</translation>
    </message>
    <message>
        <source>Record, edit, post and void entries</source>
        <translation>Buchungen erfassen, bearbeiten, buchen und stornieren</translation>
    </message>
    <message>
        <source>Recurring items, budgets, goals and scenarios</source>
        <translation>Wiederkehrende Posten, Budgets, Ziele und Szenarien</translation>
    </message>
    <message>
        <source>Registration number</source>
        <translation>Registernummer</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Umbenannt</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Tax &amp; settings</source>
        <translation>Steuern &amp; Einstellungen</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>Tax code %@ needs a liability account for the tax (payable_account_code).</source>
        <translation>Der Steuerschlüssel %@ braucht ein Verbindlichkeitskonto für die Steuer (payable_account_code).</translation>
    </message>
    <message>
        <source>The balances were %@ short on the credit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>Den Salden fehlten %@ auf der Habenseite, daher geht die Differenz auf %@. Prüfen Sie sie anhand der Zahlen Ihres Steuerberaters; Sie können sie später mit einer Buchung umbuchen.</translation>
    </message>
    <message>
        <source>The balances were %@ short on the debit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>Den Salden fehlten %@ auf der Sollseite, daher geht die Differenz auf %@. Prüfen Sie sie anhand der Zahlen Ihres Steuerberaters; Sie können sie später mit einer Buchung umbuchen.</translation>
    </message>
    <message>
        <source>The fiscal year can’t start in month %ld; use %ld–%ld.</source>
        <translation>Das Geschäftsjahr kann nicht im Monat %ld beginnen; verwenden Sie %ld–%ld.</translation>
    </message>
    <message>
        <source>The proposal couldn’t be checked: ask %@ to send it again.</source>
        <translation>Der Vorschlag konnte nicht geprüft werden: Bitten Sie %@, ihn erneut zu senden.</translation>
    </message>
    <message>
        <source>This can’t be applied as it is: %@ Ask %@ to fix it, or discard it.</source>
        <translation>So kann er nicht übernommen werden: %@ Bitten Sie %@, ihn zu korrigieren, oder verwerfen Sie ihn.</translation>
    </message>
    <message>
        <source>Tick statement lines against the books; finishing needs Allow</source>
        <translation>Kontoauszugszeilen mit den Büchern abstimmen; Abschließen braucht „Erlauben“</translation>
    </message>
    <message>
        <source>Total · %@</source>
        <translation>Summe · %@</translation>
    </message>
    <message>
        <source>Transactions &amp; categories</source>
        <translation>Buchungen &amp; Kategorien</translation>
    </message>
    <message>
        <source>Was %@</source>
        <translation>Vorher %@</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>You asked to approve these kinds of changes yourself. Each was checked against the books; approving makes it exactly as shown.</source>
        <translation>Sie wollten diese Arten von Änderungen selbst freigeben. Jede wurde mit den Büchern geprüft; beim Freigeben wird sie genau so ausgeführt, wie gezeigt.</translation>
    </message>
    <message>
        <source>%@ + %@ interest back · or renew it</source>
        <translation>%@ + %@ Zinsen zurück · oder verlängern</translation>
    </message>
    <message>
        <source>%@ / mo</source>
        <translation>%@ / Monat</translation>
    </message>
    <message>
        <source>%@ above %@</source>
        <translation>%@ über %@</translation>
    </message>
    <message>
        <source>%@ back · or renew it</source>
        <translation>%@ zurück · oder verlängern</translation>
    </message>
    <message>
        <source>%@ back, with interest</source>
        <translation>%@ zurück, mit Zinsen</translation>
    </message>
    <message>
        <source>%@ bill due %@</source>
        <translation>Eingangsrechnung von %@ fällig am %@</translation>
    </message>
    <message>
        <source>%@ days</source>
        <translation>%@ Tage</translation>
    </message>
    <message>
        <source>%@ down to %@</source>
        <translation>%@ auf %@ senken</translation>
    </message>
    <message>
        <source>%@ drafted %@</source>
        <translation>%@ hat %@ entworfen</translation>
    </message>
    <message>
        <source>%@ has no price yet</source>
        <translation>%@ hat noch keinen Kurs</translation>
    </message>
    <message>
        <source>%@ in investments</source>
        <translation>%@ in Geldanlagen</translation>
    </message>
    <message>
        <source>%@ is a draft</source>
        <translation>%@ ist ein Entwurf</translation>
    </message>
    <message>
        <source>%@ is due %@</source>
        <translation>%@ ist am %@ fällig</translation>
    </message>
    <message>
        <source>%@ is overdue</source>
        <translation>%@ ist überfällig</translation>
    </message>
    <message>
        <source>%@ matures %@</source>
        <translation>%@ wird am %@ fällig</translation>
    </message>
    <message>
        <source>%@ monthly recurring revenue</source>
        <translation>%@ wiederkehrender Umsatz pro Monat</translation>
    </message>
    <message>
        <source>%@ months</source>
        <translation>%@ Monate</translation>
    </message>
    <message>
        <source>%@ net income a month</source>
        <translation>%@ Reingewinn im Monat</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ von %@</translation>
    </message>
    <message>
        <source>%@ over budget</source>
        <translation>%@ über Budget</translation>
    </message>
    <message>
        <source>%@ owed</source>
        <translation>%@ geschuldet</translation>
    </message>
    <message>
        <source>%@ owed so far</source>
        <translation>Bisher %@ geschuldet</translation>
    </message>
    <message>
        <source>%@ pays interest %@</source>
        <translation>%@ zahlt am %@ Zinsen</translation>
    </message>
    <message>
        <source>%@ price is a month old</source>
        <translation>Kurs von %@ ist einen Monat alt</translation>
    </message>
    <message>
        <source>%@ revenue a month</source>
        <translation>%@ Umsatz im Monat</translation>
    </message>
    <message>
        <source>%@ under %@</source>
        <translation>%@ unter %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps to look over</source>
        <translation>
            <numerusform>%ld Änderung von KI-Apps zum Durchsehen</numerusform>
            <numerusform>%ld Änderungen von KI-Apps zum Durchsehen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve or decline</source>
        <translation>
            <numerusform>%ld Änderung zum Annehmen oder Ablehnen</numerusform>
            <numerusform>%ld Änderungen zum Annehmen oder Ablehnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings at market haven’t been revalued for the month end</source>
        <translation>
            <numerusform>%ld Position zum Marktwert ist zum Monatsende nicht neu bewertet</numerusform>
            <numerusform>%ld Positionen zum Marktwert sind zum Monatsende nicht neu bewertet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices overdue</source>
        <translation>
            <numerusform>%ld Rechnung überfällig</numerusform>
            <numerusform>%ld Rechnungen überfällig</numerusform>
        </translation>
    </message>
    <message>
        <source>All clear. Nothing needs you right now.</source>
        <translation>Alles erledigt. Gerade braucht nichts Ihre Aufmerksamkeit.</translation>
    </message>
    <message>
        <source>Already in your books · each can be undone</source>
        <translation>Bereits übernommen · einzeln rückgängig zu machen</translation>
    </message>
    <message>
        <source>Cash above %@</source>
        <translation>Liquidität über %@</translation>
    </message>
    <message>
        <source>Cash covers %@ months of costs</source>
        <translation>Liquidität deckt %@ Monate Kosten</translation>
    </message>
    <message>
        <source>Cash stays above %@</source>
        <translation>Liquidität bleibt über %@</translation>
    </message>
    <message>
        <source>Close %@</source>
        <translation>%@ abschließen</translation>
    </message>
    <message>
        <source>Code %@</source>
        <translation>Code %@</translation>
    </message>
    <message>
        <source>Couldn’t revalue the investments</source>
        <translation>Geldanlagen konnten nicht neu bewertet werden</translation>
    </message>
    <message>
        <source>Customers pay within %@ days</source>
        <translation>Kunden zahlen innerhalb von %@ Tagen</translation>
    </message>
    <message>
        <source>From AI apps</source>
        <translation>Von KI-Apps</translation>
    </message>
    <message>
        <source>Goal behind</source>
        <translation>Ziel im Rückstand</translation>
    </message>
    <message>
        <source>Guardrail breached</source>
        <translation>Grenze überschritten</translation>
    </message>
    <message>
        <source>Its value on Investments and in your reports is out of date</source>
        <translation>Sein Wert in Geldanlagen und in Ihren Berichten ist veraltet</translation>
    </message>
    <message>
        <source>Keep %@ under %@ a month</source>
        <translation>%@ unter %@ im Monat halten</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>No changes yet</source>
        <translation>Noch keine Änderungen</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Open Kelvo to confirm it. %@</source>
        <translation>Öffnen Sie Kelvo, um ihn zu bestätigen. %@</translation>
    </message>
    <message>
        <source>Open Kelvo to make it. %@</source>
        <translation>Öffnen Sie Kelvo, um sie zu erstellen. %@</translation>
    </message>
    <message>
        <source>Open all activity</source>
        <translation>Alle Aktivitäten öffnen</translation>
    </message>
    <message>
        <source>Overdue invoices under %@ of receivables</source>
        <translation>Überfällige Rechnungen unter %@ der Forderungen</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Bezahlen</translation>
    </message>
    <message>
        <source>Quote %@ expires %@</source>
        <translation>Angebot %@ läuft am %@ ab</translation>
    </message>
    <message>
        <source>Reconcile your banks and lock the month. %@</source>
        <translation>Stimmen Sie Ihre Konten ab und schließen Sie den Monat. %@</translation>
    </message>
    <message>
        <source>Recurring entry ready: %@</source>
        <translation>Wiederkehrende Buchung bereit: %@</translation>
    </message>
    <message>
        <source>Reminder: %@</source>
        <translation>Erinnerung: %@</translation>
    </message>
    <message>
        <source>Renew it or move the money.</source>
        <translation>Verlängern Sie sie oder legen Sie das Geld anders an.</translation>
    </message>
    <message>
        <source>Repeating bill due: %@</source>
        <translation>Wiederkehrende Eingangsrechnung fällig: %@</translation>
    </message>
    <message>
        <source>Repeating invoice due: %@</source>
        <translation>Wiederkehrende Rechnung fällig: %@</translation>
    </message>
    <message>
        <source>Revalue</source>
        <translation>Neu bewerten</translation>
    </message>
    <message numerus="yes">
        <source>Revalue %ld holdings at %@ market prices?</source>
        <translation>
            <numerusform>%ld Position zu den Marktkursen vom %@ neu bewerten?</numerusform>
            <numerusform>%ld Positionen zu den Marktkursen vom %@ neu bewerten?</numerusform>
        </translation>
    </message>
    <message>
        <source>Revalue 1 holding at %@ market prices?</source>
        <translation>1 Position zu den Marktkursen vom %@ neu bewerten?</translation>
    </message>
    <message>
        <source>Revalue investments for %@</source>
        <translation>Geldanlagen für %@ neu bewerten</translation>
    </message>
    <message>
        <source>Send a reminder if you need to.</source>
        <translation>Senden Sie bei Bedarf eine Erinnerung.</translation>
    </message>
    <message>
        <source>Tax deadline %@: %@</source>
        <translation>Steuerfrist %@: %@</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>Zu prüfen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update prices so values and month end stay right.</source>
        <translation>Aktualisieren Sie die Kurse, damit Werte und Monatsabschluss stimmen.</translation>
    </message>
    <message>
        <source>spending</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>Braucht Sie</translation>
    </message>
    <message>
        <source>%@ at %@</source>
        <translation>%@ zu %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started</source>
        <translation>%@ hat noch nicht begonnen</translation>
    </message>
    <message>
        <source>%@ only holds %ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ enthält nur %ld stornierte Buchungen. Sie zählen in keinem Saldo und bleiben durchgestrichen unter Buchungen sichtbar (Stornierte zeigen).</translation>
    </message>
    <message>
        <source>%@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ enthält nur eine stornierte Buchung. Sie zählt in keinem Saldo und bleibt durchgestrichen unter Buchungen sichtbar (Stornierte zeigen).</translation>
    </message>
    <message>
        <source>%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>%@ enthält nur stornierte Buchungen. Sie bleiben durchgestrichen sichtbar und zählen in keiner Summe und keinem Saldo.</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries match “%@”.</source>
        <translation>
            <numerusform>%ld Buchung passt zu „%@“.</numerusform>
            <numerusform>%ld Buchungen passen zu „%@“.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld lines</source>
        <translation>
            <numerusform>%ld Zeile</numerusform>
            <numerusform>%ld Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld accounts match · %ld hidden</source>
        <translation>%ld von %ld Konten passen · %ld ausgeblendet</translation>
    </message>
    <message>
        <source>%ld of %ld entries</source>
        <translation>%ld von %ld Buchungen</translation>
    </message>
    <message>
        <source>%ld of %ld lines match “%@”</source>
        <translation>%ld von %ld Zeilen passen zu „%@“</translation>
    </message>
    <message numerus="yes">
        <source>%ld voided</source>
        <translation>
            <numerusform>%ld storniert</numerusform>
            <numerusform>%ld storniert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries</source>
        <translation>
            <numerusform>%ld stornierte Buchung</numerusform>
            <numerusform>%ld stornierte Buchungen</numerusform>
        </translation>
    </message>
    <message>
        <source>A search looks through all dates</source>
        <translation>Eine Suche durchsucht alle Daten</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>Hinzugefügt von</translation>
    </message>
    <message>
        <source>Adjust accounts with debits and credits, no cash</source>
        <translation>Konten über Soll und Haben anpassen, ohne Geldfluss</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>Alle Konten</translation>
    </message>
    <message>
        <source>Asset account · normal balance is debit</source>
        <translation>Aktivkonto · Normalsaldo im Soll</translation>
    </message>
    <message>
        <source>Balances count every line of the account, matching or not.</source>
        <translation>Salden zählen jede Zeile des Kontos, ob passend oder nicht.</translation>
    </message>
    <message>
        <source>Bank deposit</source>
        <translation>Bankeinzahlung</translation>
    </message>
    <message>
        <source>Bank withdrawal</source>
        <translation>Bankabhebung</translation>
    </message>
    <message>
        <source>Between two of your accounts</source>
        <translation>Zwischen zwei Ihrer Konten</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in Settings › Fiscal year &amp; closing, or post an adjustment in an open month.</source>
        <translation>Bücher abgeschlossen bis %@. Diese Zeilen lassen sich nicht ändern. Zum Korrigieren öffnen Sie den Zeitraum unter Einstellungen › Geschäftsjahr &amp; Abschluss wieder oder buchen eine Korrektur in einem offenen Monat.</translation>
    </message>
    <message>
        <source>Changed by</source>
        <translation>Geändert von</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Closed through %@</source>
        <translation>Abgeschlossen bis %@</translation>
    </message>
    <message>
        <source>Closing · %@</source>
        <translation>Schluss · %@</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Credits [ledger]</source>
        <translation>Haben</translation>
    </message>
    <message>
        <source>Credits · matching</source>
        <translation>Haben · passend</translation>
    </message>
    <message>
        <source>Debits = credits</source>
        <translation>Soll = Haben</translation>
    </message>
    <message>
        <source>Debits [ledger]</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Debits · matching</source>
        <translation>Soll · passend</translation>
    </message>
    <message>
        <source>Difference %@</source>
        <translation>Differenz %@</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Dr %@</source>
        <translation>S %@</translation>
    </message>
    <message>
        <source>Drafted by %@</source>
        <translation>Entworfen von %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.</source>
        <translation>Das Ergebnis der Vorjahre ist nicht gebucht: Kelvo ermittelt es aus Erträgen und Aufwendungen, wie Saldenliste und Bilanz, und rechnet es hier diesem Konto zu. In Ihren Büchern ändert sich nichts.</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>Entered by hand</source>
        <translation>Von Hand erfasst</translation>
    </message>
    <message>
        <source>Entries on or before this date can’t be changed. Reopen in Settings.</source>
        <translation>Buchungen an oder vor diesem Datum lassen sich nicht ändern. In den Einstellungen wieder öffnen.</translation>
    </message>
    <message>
        <source>Equity account · normal balance is credit</source>
        <translation>Eigenkapitalkonto · Normalsaldo im Haben</translation>
    </message>
    <message>
        <source>Expense account · normal balance is debit</source>
        <translation>Aufwandskonto · Normalsaldo im Soll</translation>
    </message>
    <message>
        <source>Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>Aufwandskonten beginnen am ersten Tag jedes Geschäftsjahres wieder bei null (%@). Die %@ der Vorjahre gehören zum Eigenkapital in der Bilanz, nicht zu diesem Saldo.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Imported · %@</source>
        <translation>Importiert · %@</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Includes %@ at %@</source>
        <translation>Enthält %@ zu %@</translation>
    </message>
    <message>
        <source>Income account · normal balance is credit</source>
        <translation>Ertragskonto · Normalsaldo im Haben</translation>
    </message>
    <message>
        <source>Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>Ertragskonten beginnen am ersten Tag jedes Geschäftsjahres wieder bei null (%@). Die %@ der Vorjahre gehören zum Eigenkapital in der Bilanz, nicht zu diesem Saldo.</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>Umbuchung</translation>
    </message>
    <message>
        <source>Journal entry · moves money between accounts, no cash</source>
        <translation>Umbuchung · bewegt Beträge zwischen Konten, kein Geldfluss</translation>
    </message>
    <message>
        <source>Journal lines</source>
        <translation>Buchungszeilen</translation>
    </message>
    <message>
        <source>Journals</source>
        <translation>Umbuchungen</translation>
    </message>
    <message>
        <source>Liability account · normal balance is credit</source>
        <translation>Passivkonto · Normalsaldo im Haben</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Lines [count]</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Lines dated in it will show here as they are posted.</source>
        <translation>Zeilen aus diesem Zeitraum erscheinen hier, sobald sie gebucht sind.</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>Erstellt von %@</translation>
    </message>
    <message>
        <source>Matches Profit &amp; loss for %@</source>
        <translation>Entspricht der GuV für %@</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>Geldeingang</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>Geldausgang</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Net change</source>
        <translation>Nettoveränderung</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Keine Buchungen</translation>
    </message>
    <message>
        <source>No transactions yet</source>
        <translation>Noch keine Buchungen</translation>
    </message>
    <message>
        <source>Not balanced</source>
        <translation>Nicht ausgeglichen</translation>
    </message>
    <message>
        <source>Nothing matches</source>
        <translation>Nichts passt</translation>
    </message>
    <message>
        <source>Nothing was posted between %@ and %@.</source>
        <translation>Zwischen %@ und %@ wurde nichts gebucht.</translation>
    </message>
    <message>
        <source>Open in General ledger · %@</source>
        <translation>Im Hauptbuch öffnen · %@</translation>
    </message>
    <message>
        <source>Open in Transactions</source>
        <translation>Unter Buchungen öffnen</translation>
    </message>
    <message>
        <source>Opened from General ledger · %@, %@. Back returns there.</source>
        <translation>Aus dem Hauptbuch geöffnet · %@, %@. Zurück führt dorthin.</translation>
    </message>
    <message>
        <source>Opening · %@</source>
        <translation>Anfang · %@</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>Abgestimmt</translation>
    </message>
    <message>
        <source>Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).</source>
        <translation>Erfassen Sie Geldein- und -ausgänge oder eine Umbuchung mit „Neue Buchung“ (Ctrl+Shift+N).</translation>
    </message>
    <message>
        <source>Recurring · %@</source>
        <translation>Wiederkehrend · %@</translation>
    </message>
    <message>
        <source>Sale, payment received or deposit</source>
        <translation>Verkauf, Zahlungseingang oder Einzahlung</translation>
    </message>
    <message>
        <source>Search memo, number or contact</source>
        <translation>Buchungstext, Nummer oder Kontakt suchen</translation>
    </message>
    <message>
        <source>Search memo, number, contact, account or amount</source>
        <translation>Buchungstext, Nummer, Kontakt, Konto oder Betrag suchen</translation>
    </message>
    <message>
        <source>Searching all dates</source>
        <translation>Suche in allen Daten</translation>
    </message>
    <message numerus="yes">
        <source>Show %ld more lines</source>
        <translation>
            <numerusform>%ld weitere Zeile zeigen</numerusform>
            <numerusform>%ld weitere Zeilen zeigen</numerusform>
        </translation>
    </message>
    <message>
        <source>Show 1 more line</source>
        <translation>1 weitere Zeile zeigen</translation>
    </message>
    <message>
        <source>Show fewer lines</source>
        <translation>Weniger Zeilen zeigen</translation>
    </message>
    <message>
        <source>Show voided</source>
        <translation>Stornierte zeigen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Spend, bill payment or withdrawal</source>
        <translation>Ausgabe, Zahlung einer Eingangsrechnung oder Abhebung</translation>
    </message>
    <message>
        <source>Split · %@ +%ld</source>
        <translation>Aufgeteilt · %@ +%ld</translation>
    </message>
    <message>
        <source>The search looked through every date.</source>
        <translation>Die Suche hat alle Daten durchsucht.</translation>
    </message>
    <message>
        <source>The search looked through every date: memo, number, contact, offset account and amount.</source>
        <translation>Die Suche hat alle Daten durchsucht: Buchungstext, Nummer, Kontakt, Gegenkonto und Betrag.</translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation>Summe Haben</translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation>Summe Soll</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Umbuchung</translation>
    </message>
    <message>
        <source>Try another period, account or search.</source>
        <translation>Versuchen Sie einen anderen Zeitraum, ein anderes Konto oder eine andere Suche.</translation>
    </message>
    <message>
        <source>Undo this change by %@</source>
        <translation>Diese Änderung von %@ rückgängig machen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Voided entries stay in the books, crossed out, and don’t count.</source>
        <translation>Stornierte Buchungen bleiben durchgestrichen in den Büchern und zählen nicht.</translation>
    </message>
    <message>
        <source>Yes · statement %@</source>
        <translation>Ja · Auszug %@</translation>
    </message>
    <message>
        <source>all lines</source>
        <translation>alle Zeilen</translation>
    </message>
    <message>
        <source>holds %@, shown in %@ at each entry’s rate</source>
        <translation>führt %@, angezeigt in %@ zum Kurs jeder Buchung</translation>
    </message>
    <message>
        <source>of %@</source>
        <translation>von %@</translation>
    </message>
    <message>
        <source>starts at zero each fiscal year</source>
        <translation>beginnt jedes Geschäftsjahr bei null</translation>
    </message>
    <message>
        <source>%@ back</source>
        <translation>%@ zurück</translation>
    </message>
    <message>
        <source>%@ billed</source>
        <translation>%@ abgerechnet</translation>
    </message>
    <message>
        <source>%@ changed while you were editing</source>
        <translation>%@ wurde während Ihrer Bearbeitung geändert</translation>
    </message>
    <message>
        <source>%@ due back to you</source>
        <translation>%@ werden Ihnen erstattet</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or enter a vendor credit.</source>
        <translation>%@ hat Zahlungen oder Gutschriften. Beschreibungen, Notizen und künftige Termine können Sie noch ändern. Um einen Betrag zu ändern, entfernen Sie zuerst die Zahlung oder erfassen Sie eine Lieferantengutschrift.</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or issue a credit note.</source>
        <translation>%@ hat Zahlungen oder Gutschriften. Beschreibungen, Notizen und künftige Termine können Sie noch ändern. Um einen Betrag zu ändern, entfernen Sie zuerst die Zahlung oder stellen Sie eine Gutschrift aus.</translation>
    </message>
    <message>
        <source>%@ is already used</source>
        <translation>%@ ist bereits vergeben</translation>
    </message>
    <message>
        <source>%@ is owed %@</source>
        <translation>%@ stehen %@ zu</translation>
    </message>
    <message>
        <source>%@ left</source>
        <translation>%@ offen</translation>
    </message>
    <message>
        <source>%@ left of %@</source>
        <translation>%@ von %@ offen</translation>
    </message>
    <message>
        <source>%@ left to pay</source>
        <translation>%@ zu zahlen</translation>
    </message>
    <message>
        <source>%@ left to pay [money in]</source>
        <translation>%@ offen</translation>
    </message>
    <message>
        <source>%@ more than is owed</source>
        <translation>%@ mehr als geschuldet</translation>
    </message>
    <message>
        <source>%@ over the total %@</source>
        <translation>%@ über der Summe %@</translation>
    </message>
    <message>
        <source>%@ owed back</source>
        <translation>%@ zu erstatten</translation>
    </message>
    <message>
        <source>%@ owes you %@: credits came after you had paid in full. Record the refund when it reaches your bank.</source>
        <translation>%@ schuldet Ihnen %@: Gutschriften kamen, nachdem Sie vollständig bezahlt hatten. Erfassen Sie die Erstattung, wenn sie auf Ihrem Konto eingeht.</translation>
    </message>
    <message>
        <source>%@ paid of %@</source>
        <translation>%@ von %@ bezahlt</translation>
    </message>
    <message>
        <source>%@ received of %@</source>
        <translation>%@ von %@ erhalten</translation>
    </message>
    <message>
        <source>%@ short of the total %@</source>
        <translation>%@ unter der Summe %@</translation>
    </message>
    <message>
        <source>%@ was already paid, so a refund is now due.</source>
        <translation>%@ war bereits bezahlt, daher ist jetzt eine Erstattung fällig.</translation>
    </message>
    <message>
        <source>%@ was already paid, so they owe you a refund.</source>
        <translation>%@ war bereits bezahlt, daher schuldet man Ihnen eine Erstattung.</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills</source>
        <translation>
            <numerusform>%ld Eingangsrechnung</numerusform>
            <numerusform>%ld Eingangsrechnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld d</source>
        <translation>%ld T</translation>
    </message>
    <message numerus="yes">
        <source>%ld days</source>
        <translation>
            <numerusform>%ld Tag</numerusform>
            <numerusform>%ld Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before</source>
        <translation>
            <numerusform>%ld Tag davor</numerusform>
            <numerusform>%ld Tage davor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days late</source>
        <translation>
            <numerusform>%ld Tag überfällig</numerusform>
            <numerusform>%ld Tage überfällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days left</source>
        <translation>
            <numerusform>noch %ld Tag</numerusform>
            <numerusform>noch %ld Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay once issued</source>
        <translation>
            <numerusform>%ld Tag Zahlungsziel nach Ausstellung</numerusform>
            <numerusform>%ld Tage Zahlungsziel nach Ausstellung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts</source>
        <translation>
            <numerusform>%ld Entwurf</numerusform>
            <numerusform>%ld Entwürfe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices</source>
        <translation>
            <numerusform>%ld Rechnung</numerusform>
            <numerusform>%ld Rechnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld open</source>
        <translation>
            <numerusform>%ld offen</numerusform>
            <numerusform>%ld offen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld pages · not saved yet</source>
        <translation>
            <numerusform>%ld Seite · noch nicht gesichert</numerusform>
            <numerusform>%ld Seiten · noch nicht gesichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld paid</source>
        <translation>
            <numerusform>%ld bezahlt</numerusform>
            <numerusform>%ld bezahlt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quotes</source>
        <translation>
            <numerusform>%ld Angebot</numerusform>
            <numerusform>%ld Angebote</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld terms</source>
        <translation>
            <numerusform>%ld Rate</numerusform>
            <numerusform>%ld Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>10% or 500</source>
        <translation>10 % oder 500</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ is due on %@.</source>
        <translation>Eine freundliche Erinnerung: Rechnung %@ über %@ ist am %@ fällig.</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ was due on %@.</source>
        <translation>Eine freundliche Erinnerung: Rechnung %@ über %@ war am %@ fällig.</translation>
    </message>
    <message>
        <source>A quote is the price you send before the work starts. When the customer says yes, turn it into an invoice in one click.</source>
        <translation>Ein Angebot ist der Preis, den Sie vor Arbeitsbeginn senden. Sagt der Kunde zu, machen Sie mit einem Klick eine Rechnung daraus.</translation>
    </message>
    <message>
        <source>A quote isn’t in your books. When the customer says yes, turn it into an invoice.</source>
        <translation>Ein Angebot steht nicht in Ihren Büchern. Sagt der Kunde zu, machen Sie eine Rechnung daraus.</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Angenommen</translation>
    </message>
    <message>
        <source>Accepted this year</source>
        <translation>Dieses Jahr angenommen</translation>
    </message>
    <message>
        <source>Accepted · became %@</source>
        <translation>Angenommen · wurde zu %@</translation>
    </message>
    <message>
        <source>Add a line with a price first. The terms split the invoice total, so there’s nothing to split yet.</source>
        <translation>Fügen Sie zuerst eine Zeile mit Preis hinzu. Die Raten teilen die Rechnungssumme auf, es gibt also noch nichts aufzuteilen.</translation>
    </message>
    <message>
        <source>Add discount</source>
        <translation>Rabatt hinzufügen</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Add term</source>
        <translation>Rate hinzufügen</translation>
    </message>
    <message>
        <source>Adds up to %@</source>
        <translation>Ergibt %@</translation>
    </message>
    <message>
        <source>All [invoices tab]</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All brands</source>
        <translation>Alle Marken</translation>
    </message>
    <message>
        <source>All customers</source>
        <translation>Alle Kunden</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>Alle Lieferanten</translation>
    </message>
    <message>
        <source>Amounts are locked</source>
        <translation>Beträge sind gesperrt</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Awaiting reply</source>
        <translation>Wartet auf Antwort</translation>
    </message>
    <message>
        <source>Awaiting reply · valid until %@ · %@</source>
        <translation>Wartet auf Antwort · gültig bis %@ · %@</translation>
    </message>
    <message>
        <source>Balance %@</source>
        <translation>Saldo %@</translation>
    </message>
    <message>
        <source>Bill date</source>
        <translation>Rechnungsdatum</translation>
    </message>
    <message>
        <source>Bill each term on its date</source>
        <translation>Jede Rate an ihrem Datum abrechnen</translation>
    </message>
    <message>
        <source>Bill the whole amount now</source>
        <translation>Den ganzen Betrag jetzt abrechnen</translation>
    </message>
    <message>
        <source>Billed</source>
        <translation>Abgerechnet</translation>
    </message>
    <message>
        <source>Billed on %@</source>
        <translation>Abgerechnet am %@</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Kräftig</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Gebucht</translation>
    </message>
    <message>
        <source>Booked to %@</source>
        <translation>Gebucht auf %@</translation>
    </message>
    <message>
        <source>Booked when issued (%@)</source>
        <translation>Bei Ausstellung gebucht (%@)</translation>
    </message>
    <message>
        <source>Change in Invoice design</source>
        <translation>In der Rechnungsgestaltung ändern</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Correct an issued bill</source>
        <translation>Eine erfasste Eingangsrechnung korrigieren</translation>
    </message>
    <message>
        <source>Correct an issued invoice</source>
        <translation>Eine ausgestellte Rechnung korrigieren</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t issue %@</source>
        <translation>%@ konnte nicht ausgestellt werden</translation>
    </message>
    <message>
        <source>Couldn’t record the payment</source>
        <translation>Die Zahlung konnte nicht erfasst werden</translation>
    </message>
    <message>
        <source>Couldn’t record the refund</source>
        <translation>Die Erstattung konnte nicht erfasst werden</translation>
    </message>
    <message>
        <source>Couldn’t remove the payment</source>
        <translation>Die Zahlung konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Couldn’t save</source>
        <translation>Sichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t save %@</source>
        <translation>%@ konnte nicht gesichert werden</translation>
    </message>
    <message>
        <source>Couldn’t void %@</source>
        <translation>%@ konnte nicht storniert werden</translation>
    </message>
    <message>
        <source>Create an invoice, issue it to post it to your books, then record payments as they arrive.</source>
        <translation>Erstellen Sie eine Rechnung, stellen Sie sie aus, um sie zu buchen, und erfassen Sie dann die Zahlungen, sobald sie eingehen.</translation>
    </message>
    <message>
        <source>Create draft</source>
        <translation>Entwurf anlegen</translation>
    </message>
    <message>
        <source>Credit date</source>
        <translation>Gutschriftsdatum</translation>
    </message>
    <message>
        <source>Credit note %@ · %@</source>
        <translation>Gutschrift %@ · %@</translation>
    </message>
    <message>
        <source>Credit note for</source>
        <translation>Gutschrift zu</translation>
    </message>
    <message>
        <source>Credit note for %@</source>
        <translation>Gutschrift zu %@</translation>
    </message>
    <message>
        <source>Credit notes</source>
        <translation>Gutschriften</translation>
    </message>
    <message>
        <source>Credit note…</source>
        <translation>Gutschrift…</translation>
    </message>
    <message>
        <source>Credits %@ · %@</source>
        <translation>Gutschrift zu %@ · %@</translation>
    </message>
    <message>
        <source>Credits came after it was paid in full · you owe it back</source>
        <translation>Gutschriften kamen nach vollständiger Zahlung · Sie schulden die Erstattung</translation>
    </message>
    <message>
        <source>Credits came after the invoice was paid in full. Record the refund when you send the money back.</source>
        <translation>Gutschriften kamen, nachdem die Rechnung vollständig bezahlt war. Erfassen Sie die Erstattung, wenn Sie das Geld zurücküberweisen.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Delete draft…</source>
        <translation>Entwurf löschen…</translation>
    </message>
    <message>
        <source>Delete quote…</source>
        <translation>Angebot löschen…</translation>
    </message>
    <message numerus="yes">
        <source>Draft · %ld days to pay once issued</source>
        <translation>
            <numerusform>Entwurf · %ld Tag Zahlungsziel nach Ausstellung</numerusform>
            <numerusform>Entwurf · %ld Tage Zahlungsziel nach Ausstellung</numerusform>
        </translation>
    </message>
    <message>
        <source>Draft · due %@ once entered</source>
        <translation>Entwurf · fällig am %@, sobald erfasst</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you enter it, so nothing is owed yet.</source>
        <translation>Entwurf. Erst wenn Sie sie erfassen, steht sie in Ihren Büchern; daher ist noch nichts geschuldet.</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you issue it, so nothing is owed yet.</source>
        <translation>Entwurf. Erst wenn Sie sie ausstellen, steht sie in Ihren Büchern; daher ist noch nichts geschuldet.</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you enter it.</source>
        <translation>Entworfen von %@. Erst wenn Sie sie erfassen, steht sie in Ihren Büchern.</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t sent or in your books until you issue it.</source>
        <translation>Entworfen von %@. Erst wenn Sie sie ausstellen, wird sie gesendet und gebucht.</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Entwürfe</translation>
    </message>
    <message>
        <source>Due back after this</source>
        <translation>Danach noch zu erstatten</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Due in</source>
        <translation>Fällig in</translation>
    </message>
    <message>
        <source>Due in 7 days</source>
        <translation>In 7 Tagen fällig</translation>
    </message>
    <message>
        <source>Due in 7, 15, 30 or 45 days</source>
        <translation>Fällig in 7, 15, 30 oder 45 Tagen</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Heute fällig</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Each term is billed on its date: it becomes income and is owed then.</source>
        <translation>Jede Rate wird an ihrem Datum abgerechnet: Dann wird sie Ertrag und ist geschuldet.</translation>
    </message>
    <message>
        <source>Edit %@</source>
        <translation>%@ bearbeiten</translation>
    </message>
    <message>
        <source>Edit details</source>
        <translation>Angaben bearbeiten</translation>
    </message>
    <message>
        <source>Edit rate</source>
        <translation>Kurs ändern</translation>
    </message>
    <message>
        <source>Email reminder</source>
        <translation>Erinnerung per E-Mail</translation>
    </message>
    <message>
        <source>Enter a bill when it arrives, then record the payment when you pay it.</source>
        <translation>Erfassen Sie eine Eingangsrechnung, wenn sie eintrifft, und dann die Zahlung, wenn Sie sie bezahlen.</translation>
    </message>
    <message>
        <source>Enter bill</source>
        <translation>Eingangsrechnung erfassen</translation>
    </message>
    <message>
        <source>Enter vendor credit</source>
        <translation>Lieferantengutschrift erfassen</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld days</source>
        <translation>
            <numerusform>Jeden Tag</numerusform>
            <numerusform>Alle %ld Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months</source>
        <translation>
            <numerusform>Jeden Monat</numerusform>
            <numerusform>Alle %ld Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks</source>
        <translation>
            <numerusform>Jede Woche</numerusform>
            <numerusform>Alle %ld Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years</source>
        <translation>
            <numerusform>Jedes Jahr</numerusform>
            <numerusform>Alle %ld Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Alle 2 Wochen</translation>
    </message>
    <message>
        <source>Exchange gain</source>
        <translation>Kursgewinn</translation>
    </message>
    <message>
        <source>Exchange loss</source>
        <translation>Kursverlust</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>Expired %@</source>
        <translation>Abgelaufen am %@</translation>
    </message>
    <message>
        <source>First due</source>
        <translation>Erste Fälligkeit</translation>
    </message>
    <message>
        <source>For bill</source>
        <translation>Zur Eingangsrechnung</translation>
    </message>
    <message>
        <source>For goods or finished work. All income today; the terms only set when it’s paid.</source>
        <translation>Für Waren oder fertige Arbeit. Der ganze Ertrag heute; die Raten legen nur fest, wann gezahlt wird.</translation>
    </message>
    <message>
        <source>For work done over time. Each term becomes income, and is owed, on its own date.</source>
        <translation>Für Arbeit über einen Zeitraum. Jede Rate wird an ihrem eigenen Datum Ertrag und geschuldet.</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formell</translation>
    </message>
    <message>
        <source>Full refund</source>
        <translation>Volle Erstattung</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Hallo,</translation>
    </message>
    <message>
        <source>If you’ve already paid, thank you, and please ignore this note.</source>
        <translation>Falls Sie bereits bezahlt haben, vielen Dank, und betrachten Sie diese Nachricht als gegenstandslos.</translation>
    </message>
    <message numerus="yes">
        <source>In %ld days</source>
        <translation>
            <numerusform>In %ld Tag</numerusform>
            <numerusform>In %ld Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Into account</source>
        <translation>Auf Konto</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Ausstellen</translation>
    </message>
    <message>
        <source>Issue as %@</source>
        <translation>Als %@ ausstellen</translation>
    </message>
    <message>
        <source>Issue credit note</source>
        <translation>Gutschrift ausstellen</translation>
    </message>
    <message>
        <source>Issued before these books started, so it’s part of the opening balances.</source>
        <translation>Vor Beginn dieser Buchhaltung ausgestellt, daher Teil der Eröffnungssalden.</translation>
    </message>
    <message>
        <source>Issued, then voided</source>
        <translation>Ausgestellt, dann storniert</translation>
    </message>
    <message>
        <source>It lowers what %@ owes on %@; it isn’t money in or out.</source>
        <translation>Sie senkt, was %@ auf %@ schuldet; es fließt kein Geld.</translation>
    </message>
    <message>
        <source>It lowers what you owe %@ on %@; it isn’t money in or out.</source>
        <translation>Sie senkt, was Sie %@ auf %@ schulden; es fließt kein Geld.</translation>
    </message>
    <message>
        <source>Its bank entry %@ in %@ is voided, and %@ shows the amount as due again. Undo it from Activity if this was a mistake.</source>
        <translation>Ihre Bankbuchung %@ auf %@ wird storniert, und %@ zeigt den Betrag wieder als fällig. Machen Sie es unter Aktivität rückgängig, falls es ein Versehen war.</translation>
    </message>
    <message>
        <source>Its entry is voided and the credit comes off the document it reduced. A voided document can’t be issued again.</source>
        <translation>Die Buchung wird storniert und die Gutschrift vom gekürzten Beleg genommen. Ein stornierter Beleg kann nicht erneut ausgestellt werden.</translation>
    </message>
    <message>
        <source>Its entry is voided, so it drops out of the books. A voided document can’t be issued again; create a new one instead.</source>
        <translation>Die Buchung wird storniert, der Beleg fällt aus den Büchern. Ein stornierter Beleg kann nicht erneut ausgestellt werden; legen Sie stattdessen einen neuen an.</translation>
    </message>
    <message>
        <source>Journal entry %@</source>
        <translation>Buchung %@</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language and currency come from %@’s contact.</source>
        <translation>Sprache und Währung kommen aus dem Kontakt von %@.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Left after this payment</source>
        <translation>Offen nach dieser Zahlung</translation>
    </message>
    <message>
        <source>Left to collect</source>
        <translation>Noch einzunehmen</translation>
    </message>
    <message>
        <source>Left to collect now</source>
        <translation>Jetzt noch einzunehmen</translation>
    </message>
    <message>
        <source>Left to collect · due %@ · %@</source>
        <translation>Noch einzunehmen · fällig %@ · %@</translation>
    </message>
    <message>
        <source>Left to pay now</source>
        <translation>Jetzt noch zu zahlen</translation>
    </message>
    <message>
        <source>Left to pay · due %@ · %@</source>
        <translation>Noch zu zahlen · fällig %@ · %@</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Made by %@ · you can undo it in Activity</source>
        <translation>Erstellt von %@ · unter Aktivität rückgängig zu machen</translation>
    </message>
    <message>
        <source>Mark declined</source>
        <translation>Als abgelehnt markieren</translation>
    </message>
    <message>
        <source>Marks %@ paid</source>
        <translation>Markiert %@ als bezahlt</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>New quote</source>
        <translation>Neues Angebot</translation>
    </message>
    <message>
        <source>No bills match</source>
        <translation>Keine passenden Eingangsrechnungen</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>Noch keine Eingangsrechnungen</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>Kein Kunde</translation>
    </message>
    <message>
        <source>No drafts. A new document stays a draft until you issue it.</source>
        <translation>Keine Entwürfe. Ein neuer Beleg bleibt Entwurf, bis Sie ihn ausstellen.</translation>
    </message>
    <message>
        <source>No invoices match</source>
        <translation>Keine passenden Rechnungen</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Noch keine Rechnungen</translation>
    </message>
    <message>
        <source>No payments yet</source>
        <translation>Noch keine Zahlungen</translation>
    </message>
    <message>
        <source>No quotes yet</source>
        <translation>Noch keine Angebote</translation>
    </message>
    <message>
        <source>No rate for this date yet. Type how many %@ make one %@.</source>
        <translation>Noch kein Kurs für dieses Datum. Geben Sie ein, wie viele %@ einen %@ ergeben.</translation>
    </message>
    <message>
        <source>No vendor</source>
        <translation>Kein Lieferant</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Note on the bill</source>
        <translation>Notiz zur Eingangsrechnung</translation>
    </message>
    <message>
        <source>Note on the invoice</source>
        <translation>Hinweis auf der Rechnung</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Nichts vorhanden</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Number it on issue</source>
        <translation>Bei Ausstellung nummerieren</translation>
    </message>
    <message>
        <source>One invoice paid in parts. Each term has its own due date, so a late term is flagged on its own.</source>
        <translation>Eine Rechnung, in Teilen bezahlt. Jede Rate hat ihre eigene Fälligkeit, eine verspätete Rate wird also für sich markiert.</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>%@ öffnen</translation>
    </message>
    <message>
        <source>Optional, e.g. payment details</source>
        <translation>Optional, z. B. Zahlungsangaben</translation>
    </message>
    <message>
        <source>Optional, e.g. the customer’s purchase order</source>
        <translation>Optional, z. B. die Bestellnummer des Kunden</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Paid %@</source>
        <translation>Bezahlt %@</translation>
    </message>
    <message>
        <source>Paid [tab]</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Paid at this rate</source>
        <translation>Zu diesem Kurs gezahlt</translation>
    </message>
    <message>
        <source>Paid from</source>
        <translation>Bezahlt von</translation>
    </message>
    <message>
        <source>Paid in full</source>
        <translation>Vollständig bezahlt</translation>
    </message>
    <message>
        <source>Paid in full on %@</source>
        <translation>Am %@ vollständig bezahlt</translation>
    </message>
    <message>
        <source>Paid last 30 days</source>
        <translation>Bezahlt in den letzten 30 Tagen</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>Bezahlt am</translation>
    </message>
    <message>
        <source>Paid · %@</source>
        <translation>Bezahlt · %@</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Part paid · %@ left</source>
        <translation>Teilweise bezahlt · %@ offen</translation>
    </message>
    <message>
        <source>Pay all</source>
        <translation>Alles zahlen</translation>
    </message>
    <message>
        <source>Pay all [money in]</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Payments and credits</source>
        <translation>Zahlungen und Gutschriften</translation>
    </message>
    <message>
        <source>Preview at full size</source>
        <translation>In voller Größe ansehen</translation>
    </message>
    <message>
        <source>Preview credit note</source>
        <translation>Gutschrift ansehen</translation>
    </message>
    <message>
        <source>Preview invoice</source>
        <translation>Rechnung ansehen</translation>
    </message>
    <message>
        <source>Preview quote</source>
        <translation>Angebot ansehen</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Prints in</source>
        <translation>Druck in</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quartal</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Quote made</source>
        <translation>Angebot erstellt</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Rate · %@ per %@</source>
        <translation>Kurs · %@ je %@</translation>
    </message>
    <message>
        <source>Reason on the credit note</source>
        <translation>Grund auf der Gutschrift</translation>
    </message>
    <message>
        <source>Received at this rate</source>
        <translation>Zu diesem Kurs erhalten</translation>
    </message>
    <message>
        <source>Received into</source>
        <translation>Eingegangen auf</translation>
    </message>
    <message>
        <source>Received on</source>
        <translation>Erhalten am</translation>
    </message>
    <message>
        <source>Received · %@</source>
        <translation>Erhalten · %@</translation>
    </message>
    <message>
        <source>Record it</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Record refund to %@</source>
        <translation>Erstattung an %@ erfassen</translation>
    </message>
    <message>
        <source>Recurring · %ld</source>
        <translation>Wiederkehrend · %ld</translation>
    </message>
    <message>
        <source>Ref %@</source>
        <translation>Ref. %@</translation>
    </message>
    <message>
        <source>Reference or PO number</source>
        <translation>Referenz oder Bestellnummer</translation>
    </message>
    <message>
        <source>Refund due now</source>
        <translation>Jetzt fällige Erstattung</translation>
    </message>
    <message>
        <source>Refund due to you</source>
        <translation>Ihnen zustehende Erstattung</translation>
    </message>
    <message>
        <source>Refund due · you owe this back</source>
        <translation>Erstattung fällig · Sie schulden diesen Betrag</translation>
    </message>
    <message>
        <source>Refund · %@</source>
        <translation>Erstattung · %@</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>Reminder: %@ due %@</source>
        <translation>Erinnerung: %@ fällig am %@</translation>
    </message>
    <message>
        <source>Remove payment</source>
        <translation>Zahlung entfernen</translation>
    </message>
    <message>
        <source>Remove refund</source>
        <translation>Erstattung entfernen</translation>
    </message>
    <message>
        <source>Remove the payment of %@?</source>
        <translation>Die Zahlung über %@ entfernen?</translation>
    </message>
    <message>
        <source>Remove the refund of %@?</source>
        <translation>Die Erstattung über %@ entfernen?</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Wieder öffnen</translation>
    </message>
    <message>
        <source>Repeat this bill…</source>
        <translation>Diese Eingangsrechnung wiederholen…</translation>
    </message>
    <message>
        <source>Repeat this invoice…</source>
        <translation>Diese Rechnung wiederholen…</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Repeating bills · next 30 days</source>
        <translation>Wiederkehrende Eingangsrechnungen · nächste 30 Tage</translation>
    </message>
    <message>
        <source>Repeating payments that aren’t bills, like payroll (%@ a month), live in Recurring.</source>
        <translation>Wiederkehrende Zahlungen ohne Eingangsrechnung, etwa Löhne (%@ im Monat), finden Sie unter Wiederkehrend.</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Anfordern</translation>
    </message>
    <message>
        <source>Save &amp; enter</source>
        <translation>Sichern &amp; erfassen</translation>
    </message>
    <message>
        <source>Save &amp; issue</source>
        <translation>Sichern &amp; ausstellen</translation>
    </message>
    <message>
        <source>Save &amp; issue as %@</source>
        <translation>Sichern &amp; als %@ ausstellen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen sichern</translation>
    </message>
    <message>
        <source>Save correction</source>
        <translation>Korrektur sichern</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>Entwurf sichern</translation>
    </message>
    <message>
        <source>Save mine</source>
        <translation>Meine sichern</translation>
    </message>
    <message>
        <source>Save quote</source>
        <translation>Angebot sichern</translation>
    </message>
    <message>
        <source>Saved as a draft. Enter it to post it to your books.</source>
        <translation>Wird als Entwurf gesichert. Erfassen Sie sie, um sie zu buchen.</translation>
    </message>
    <message>
        <source>Saved as a draft. Issue it to post it to your books.</source>
        <translation>Wird als Entwurf gesichert. Stellen Sie sie aus, um sie zu buchen.</translation>
    </message>
    <message>
        <source>Saving posts a corrected entry and voids the old one. %@ keeps its number, and you can undo it from Activity. The PDF updates too.</source>
        <translation>Beim Sichern wird eine korrigierte Buchung erstellt und die alte storniert. %@ behält seine Nummer, und Sie können es unter Aktivität rückgängig machen. Auch das PDF wird aktualisiert.</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Settles %@</source>
        <translation>Gleicht %@ aus</translation>
    </message>
    <message>
        <source>Someone else saved a change to it after you opened this editor. Save yours over it, or cancel and look at their change first.</source>
        <translation>Jemand anderes hat nach dem Öffnen dieses Editors eine Änderung gesichert. Sichern Sie Ihre darüber, oder brechen Sie ab und sehen Sie sich zuerst deren Änderung an.</translation>
    </message>
    <message>
        <source>Split into payments</source>
        <translation>In Raten aufteilen</translation>
    </message>
    <message>
        <source>Spread evenly</source>
        <translation>Gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>Still owed after</source>
        <translation>Danach noch offen</translation>
    </message>
    <message>
        <source>Takes money off %@. Up to %@ can be credited; if more was paid, a refund becomes due.</source>
        <translation>Mindert %@. Bis zu %@ können gutgeschrieben werden; wurde mehr gezahlt, wird eine Erstattung fällig.</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Term %ld of %ld · due %@ · %@</source>
        <translation>Rate %ld von %ld · fällig %@ · %@</translation>
    </message>
    <message>
        <source>The whole amount was billed when issued; the terms set when it’s paid.</source>
        <translation>Der ganze Betrag wurde bei Ausstellung abgerechnet; die Raten legen fest, wann gezahlt wird.</translation>
    </message>
    <message>
        <source>This payment</source>
        <translation>Diese Zahlung</translation>
    </message>
    <message>
        <source>This refund</source>
        <translation>Diese Erstattung</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>Einzunehmen</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>Zu zahlen</translation>
    </message>
    <message>
        <source>Total %@</source>
        <translation>Summe %@</translation>
    </message>
    <message>
        <source>Try another name, number or filter.</source>
        <translation>Versuchen Sie einen anderen Namen, eine andere Nummer oder einen anderen Filter.</translation>
    </message>
    <message>
        <source>Turn into invoice</source>
        <translation>In Rechnung umwandeln</translation>
    </message>
    <message>
        <source>Type 10% for a percentage, or an amount off the line.</source>
        <translation>Geben Sie 10 % für einen Prozentsatz ein oder einen Betrag, der von der Zeile abgeht.</translation>
    </message>
    <message>
        <source>Type a number</source>
        <translation>Zahl eingeben</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Unpaid [tab]</source>
        <translation>Unbezahlt</translation>
    </message>
    <message>
        <source>Vendor credit %@ · %@</source>
        <translation>Lieferantengutschrift %@ · %@</translation>
    </message>
    <message>
        <source>Vendor credit for %@</source>
        <translation>Lieferantengutschrift zu %@</translation>
    </message>
    <message>
        <source>Vendor credit · takes %@ off %@</source>
        <translation>Lieferantengutschrift · mindert %2$@ um %1$@</translation>
    </message>
    <message>
        <source>Vendor credits</source>
        <translation>Lieferantengutschriften</translation>
    </message>
    <message>
        <source>Vendor credit…</source>
        <translation>Lieferantengutschrift…</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Stornieren</translation>
    </message>
    <message>
        <source>Void %@?</source>
        <translation>%@ stornieren?</translation>
    </message>
    <message>
        <source>Voided · not owed, not in your books</source>
        <translation>Storniert · nicht geschuldet, nicht in Ihren Büchern</translation>
    </message>
    <message>
        <source>Voided · “%@”. It stays here, crossed out, and doesn’t count.</source>
        <translation>Storniert · „%@“. Er bleibt hier durchgestrichen und zählt nicht.</translation>
    </message>
    <message>
        <source>Voided. It stays here, crossed out, and doesn’t count.</source>
        <translation>Storniert. Er bleibt hier durchgestrichen und zählt nicht.</translation>
    </message>
    <message>
        <source>Void…</source>
        <translation>Stornieren…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>What it’s for</source>
        <translation>Wofür</translation>
    </message>
    <message>
        <source>Will be %@ on issue</source>
        <translation>Wird bei Ausstellung %@</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Schreibweise</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>a rate you typed</source>
        <translation>ein eingegebener Kurs</translation>
    </message>
    <message>
        <source>back to you</source>
        <translation>an Sie zurück</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>e.g. Deposit</source>
        <translation>z. B. Anzahlung</translation>
    </message>
    <message>
        <source>e.g. Hours not delivered in October</source>
        <translation>z. B. Im Oktober nicht geleistete Stunden</translation>
    </message>
    <message numerus="yes">
        <source>expired %ld days ago</source>
        <translation>
            <numerusform>seit %ld Tag abgelaufen</numerusform>
            <numerusform>seit %ld Tagen abgelaufen</numerusform>
        </translation>
    </message>
    <message>
        <source>from your rates of %@</source>
        <translation>aus Ihren Kursen vom %@</translation>
    </message>
    <message numerus="yes">
        <source>in %ld days</source>
        <translation>
            <numerusform>in %ld Tag</numerusform>
            <numerusform>in %ld Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 day</source>
        <translation>in 1 Tag</translation>
    </message>
    <message>
        <source>issued %@</source>
        <translation>ausgestellt am %@</translation>
    </message>
    <message>
        <source>last day</source>
        <translation>letzter Tag</translation>
    </message>
    <message>
        <source>less %@</source>
        <translation>abzüglich %@</translation>
    </message>
    <message>
        <source>made %@</source>
        <translation>erstellt am %@</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>not in totals</source>
        <translation>nicht in den Summen</translation>
    </message>
    <message>
        <source>not in your books</source>
        <translation>nicht in Ihren Büchern</translation>
    </message>
    <message>
        <source>of %@ left</source>
        <translation>von %@ offen</translation>
    </message>
    <message>
        <source>owed back to them</source>
        <translation>an sie zu erstatten</translation>
    </message>
    <message>
        <source>paid in full</source>
        <translation>vollständig bezahlt</translation>
    </message>
    <message>
        <source>same day</source>
        <translation>am selben Tag</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>ausgeglichen</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>turned into %@</source>
        <translation>wurde zu %@</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>Einheit</translation>
    </message>
    <message numerus="yes">
        <source>valid %ld more days</source>
        <translation>
            <numerusform>noch %ld Tag gültig</numerusform>
            <numerusform>noch %ld Tage gültig</numerusform>
        </translation>
    </message>
    <message>
        <source>valid 1 more day</source>
        <translation>noch 1 Tag gültig</translation>
    </message>
    <message>
        <source>valid until today</source>
        <translation>heute noch gültig</translation>
    </message>
    <message>
        <source>≈ %@ at %@ · rate of %@</source>
        <translation>≈ %@ zu %@ · Kurs vom %@</translation>
    </message>
    <message>
        <source>Search customer, number or reference</source>
        <translation>Kunde, Nummer oder Referenz suchen</translation>
    </message>
    <message>
        <source>Search vendor, number or description</source>
        <translation>Lieferant, Nummer oder Beschreibung suchen</translation>
    </message>
    <message>
        <source>%@ belongs to %@. Change it there.</source>
        <translation>%@ gehört zu %@. Ändern Sie es dort.</translation>
    </message>
    <message>
        <source>%@ changed</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>%@ changed while you were editing it</source>
        <translation>%@ wurde geändert, während Sie es bearbeitet haben</translation>
    </message>
    <message>
        <source>%@ has %@ open for %@, due %@.</source>
        <translation>%1$@ hat %2$@ über %3$@ offen, fällig am %4$@.</translation>
    </message>
    <message>
        <source>%@ is already in the books. Edit it, or void it, from Transactions.</source>
        <translation>%@ ist bereits in den Büchern. Bearbeiten oder stornieren Sie es unter Buchungen.</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Its amount, date and bank account can’t change unless that reconciliation is reopened.</source>
        <translation>%@ ist dem Kontoauszug vom %@ zugeordnet. Betrag, Datum und Bankkonto können sich nur ändern, wenn diese Abstimmung wieder geöffnet wird.</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Reopen that reconciliation before voiding it.</source>
        <translation>%@ ist dem Kontoauszug vom %@ zugeordnet. Öffnen Sie diese Abstimmung wieder, bevor Sie stornieren.</translation>
    </message>
    <message>
        <source>%@ is the payment of a filed tax return. Change it on Taxes.</source>
        <translation>%@ ist die Zahlung einer eingereichten Steuererklärung. Ändern Sie sie unter Steuern.</translation>
    </message>
    <message>
        <source>%@ isn’t recorded in the books. Edit or post it as a draft.</source>
        <translation>%@ ist nicht in den Büchern erfasst. Bearbeiten oder buchen Sie es als Entwurf.</translation>
    </message>
    <message>
        <source>%@ left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>%@ hat die Bücher verlassen, nachdem dieser Editor geöffnet wurde. Beim Sichern kommt Ihre Eingabe wieder hinein.</translation>
    </message>
    <message>
        <source>%@ was made by a trade on Investments. Change the trade there.</source>
        <translation>%@ stammt aus einer Transaktion unter Geldanlagen. Ändern Sie die Transaktion dort.</translation>
    </message>
    <message>
        <source>%@ was removed while you were editing it</source>
        <translation>%@ wurde entfernt, während Sie es bearbeitet haben</translation>
    </message>
    <message>
        <source>%@ was voided with its invoice, payment or trade, so it comes back from there.</source>
        <translation>%@ wurde mit der zugehörigen Rechnung, Zahlung oder Transaktion storniert und kommt von dort zurück.</translation>
    </message>
    <message numerus="yes">
        <source>%ld bytes</source>
        <translation>
            <numerusform>%ld Byte</numerusform>
            <numerusform>%ld Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes</source>
        <translation>
            <numerusform>%ld Änderung</numerusform>
            <numerusform>%ld Änderungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld earlier changes in Activity</source>
        <translation>
            <numerusform>%ld frühere Änderung unter Aktivität</numerusform>
            <numerusform>%ld frühere Änderungen unter Aktivität</numerusform>
        </translation>
    </message>
    <message>
        <source>A draft. It isn’t in your books until you post it.</source>
        <translation>Ein Entwurf. Er steht erst in Ihren Büchern, wenn Sie ihn buchen.</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Already in your books. Saving updates balances and reports and keeps the old version in History, so you can undo it.</source>
        <translation>Bereits in Ihren Büchern. Sichern aktualisiert Salden und Berichte und behält die alte Fassung im Verlauf, damit Sie sie rückgängig machen können.</translation>
    </message>
    <message>
        <source>Amount includes tax</source>
        <translation>Betrag enthält Steuer</translation>
    </message>
    <message>
        <source>Another change reached %@ after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>Eine andere Änderung hat %@ erreicht, nachdem dieser Editor geöffnet wurde – von einem Agenten, durch Rückgängig oder aus einem anderen Programm. Sichern ersetzt sie durch Ihre Eingabe hier.</translation>
    </message>
    <message>
        <source>Attach file…</source>
        <translation>Datei anhängen…</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <source>Balanced · debits %@ = credits %@</source>
        <translation>Ausgeglichen · Soll %@ = Haben %@</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Change rate</source>
        <translation>Kurs ändern</translation>
    </message>
    <message>
        <source>Changed by %@</source>
        <translation>Geändert von %@</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>Von Ihnen geändert</translation>
    </message>
    <message>
        <source>Changed your mind? Restore it from the entry, or undo it in Activity.</source>
        <translation>Doch anders entschieden? Stellen Sie es an der Buchung wieder her oder machen Sie es unter Aktivität rückgängig.</translation>
    </message>
    <message>
        <source>Check the amounts and rates.</source>
        <translation>Prüfen Sie Beträge und Kurse.</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>Wählen Sie eine Kategorie.</translation>
    </message>
    <message>
        <source>Choose an account for the fee.</source>
        <translation>Wählen Sie ein Konto für die Gebühr.</translation>
    </message>
    <message>
        <source>Choose category</source>
        <translation>Kategorie wählen</translation>
    </message>
    <message>
        <source>Choose receipts, PDFs or other files to keep with this record</source>
        <translation>Wählen Sie Belege, PDFs oder andere Dateien, die bei diesem Datensatz bleiben sollen</translation>
    </message>
    <message>
        <source>Choose the account the money leaves.</source>
        <translation>Wählen Sie das Konto, von dem das Geld abgeht.</translation>
    </message>
    <message>
        <source>Choose the bank account.</source>
        <translation>Wählen Sie das Bankkonto.</translation>
    </message>
    <message>
        <source>Choose where the money goes.</source>
        <translation>Wählen Sie, wohin das Geld geht.</translation>
    </message>
    <message>
        <source>Couldn’t attach</source>
        <translation>Anhängen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t copy the entry</source>
        <translation>Buchung konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>Couldn’t post the entry</source>
        <translation>Buchung konnte nicht gebucht werden</translation>
    </message>
    <message>
        <source>Couldn’t remove</source>
        <translation>Entfernen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t restore the entry</source>
        <translation>Buchung konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Couldn’t save the changes</source>
        <translation>Änderungen konnten nicht gesichert werden</translation>
    </message>
    <message>
        <source>Couldn’t save the draft</source>
        <translation>Entwurf konnte nicht gesichert werden</translation>
    </message>
    <message>
        <source>Couldn’t void the entry</source>
        <translation>Buchung konnte nicht storniert werden</translation>
    </message>
    <message>
        <source>Debits must equal credits. Foreign-currency lines use the rate you enter.</source>
        <translation>Soll muss gleich Haben sein. Zeilen in Fremdwährung verwenden den eingegebenen Kurs.</translation>
    </message>
    <message>
        <source>Delete draft</source>
        <translation>Entwurf löschen</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you post it.</source>
        <translation>Entworfen von %@. Er steht erst in Ihren Büchern, wenn Sie ihn buchen.</translation>
    </message>
    <message>
        <source>Drop more files here</source>
        <translation>Weitere Dateien hier ablegen</translation>
    </message>
    <message>
        <source>Drop receipts or PDFs here</source>
        <translation>Belege oder PDFs hier ablegen</translation>
    </message>
    <message>
        <source>Drop to attach</source>
        <translation>Zum Anhängen ablegen</translation>
    </message>
    <message>
        <source>Enter an amount for each category.</source>
        <translation>Geben Sie für jede Kategorie einen Betrag ein.</translation>
    </message>
    <message>
        <source>Enter an amount.</source>
        <translation>Geben Sie einen Betrag ein.</translation>
    </message>
    <message>
        <source>Enter the amount received.</source>
        <translation>Geben Sie den erhaltenen Betrag ein.</translation>
    </message>
    <message>
        <source>Enter the exchange rate.</source>
        <translation>Geben Sie den Wechselkurs ein.</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Fee account</source>
        <translation>Gebührenkonto</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Fill in the amount and accounts to see the journal lines.</source>
        <translation>Füllen Sie Betrag und Konten aus, um die Buchungszeilen zu sehen.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>From your rates for this date. Change it to match your bank.</source>
        <translation>Aus Ihren Kursen für dieses Datum. Passen Sie ihn an Ihre Bank an.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Holds %@</source>
        <translation>Führt %@</translation>
    </message>
    <message>
        <source>It stays in Transactions, crossed out. It stops counting in your balances and reports.</source>
        <translation>Sie bleibt unter Buchungen, durchgestrichen. Sie zählt nicht mehr in Ihren Salden und Berichten.</translation>
    </message>
    <message>
        <source>It was booked as an expense when the bill was entered. Recording this as an expense again would count it twice.</source>
        <translation>Sie wurde als Aufwand gebucht, als die Eingangsrechnung erfasst wurde. Sie erneut als Aufwand zu erfassen, würde sie doppelt zählen.</translation>
    </message>
    <message>
        <source>It was booked as income when the invoice was issued. Recording this as income again would count the sale twice.</source>
        <translation>Sie wurde als Ertrag gebucht, als die Rechnung gestellt wurde. Sie erneut als Ertrag zu erfassen, würde den Verkauf doppelt zählen.</translation>
    </message>
    <message>
        <source>It’s no longer kept with this record. The file stays in the attachments folder, and you can undo this from Activity.</source>
        <translation>Sie gehört nicht mehr zu diesem Datensatz. Die Datei bleibt im Anhangsordner, und Sie können dies unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Keep as expense</source>
        <translation>Als Aufwand behalten</translation>
    </message>
    <message>
        <source>Keep as income</source>
        <translation>Als Ertrag behalten</translation>
    </message>
    <message>
        <source>Last time: %@</source>
        <translation>Zuletzt: %@</translation>
    </message>
    <message>
        <source>Left to allocate: %@</source>
        <translation>Noch zuzuordnen: %@</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@, so the amount, date and bank account stay as they are. Category, contact and description can still change.</source>
        <translation>Dem Kontoauszug vom %@ zugeordnet, daher bleiben Betrag, Datum und Bankkonto, wie sie sind. Kategorie, Kontakt und Beschreibung können sich noch ändern.</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@. Category, contact and description can still change; to change the amount, reopen that reconciliation.</source>
        <translation>Dem Kontoauszug vom %@ zugeordnet. Kategorie, Kontakt und Beschreibung können sich noch ändern; um den Betrag zu ändern, öffnen Sie diese Abstimmung wieder.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Not income or expense: it moves money between your accounts</source>
        <translation>Weder Ertrag noch Aufwand: Es bewegt Geld zwischen Ihren Konten</translation>
    </message>
    <message>
        <source>Open Investments</source>
        <translation>Geldanlagen öffnen</translation>
    </message>
    <message>
        <source>Open Taxes</source>
        <translation>Steuern öffnen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Paid into</source>
        <translation>Eingegangen auf</translation>
    </message>
    <message>
        <source>Pick two different accounts.</source>
        <translation>Wählen Sie zwei verschiedene Konten.</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Buchen</translation>
    </message>
    <message>
        <source>Post entry</source>
        <translation>Buchung buchen</translation>
    </message>
    <message>
        <source>Rate %@ %@ per %@, from the two amounts</source>
        <translation>Kurs %@ %@ je %@, aus den beiden Beträgen</translation>
    </message>
    <message>
        <source>Record a correction</source>
        <translation>Korrektur erfassen</translation>
    </message>
    <message>
        <source>Record as payment for %@</source>
        <translation>Als Zahlung für %@ erfassen</translation>
    </message>
    <message>
        <source>Recorded by %@</source>
        <translation>Erfasst von %@</translation>
    </message>
    <message>
        <source>Recorded by a trade on Investments. Edit or delete the trade there.</source>
        <translation>Erfasst durch eine Transaktion unter Geldanlagen. Bearbeiten oder löschen Sie die Transaktion dort.</translation>
    </message>
    <message>
        <source>Recorded by you</source>
        <translation>Von Ihnen erfasst</translation>
    </message>
    <message>
        <source>Remove “%@”?</source>
        <translation>„%@“ entfernen?</translation>
    </message>
    <message>
        <source>Removed by %@</source>
        <translation>Entfernt von %@</translation>
    </message>
    <message>
        <source>Removed by you</source>
        <translation>Von Ihnen entfernt</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Entfernen…</translation>
    </message>
    <message>
        <source>Reopen period…</source>
        <translation>Zeitraum wieder öffnen…</translation>
    </message>
    <message>
        <source>Reopen the reconciliation that matched it before voiding.</source>
        <translation>Öffnen Sie die Abstimmung, die sie zugeordnet hat, wieder, bevor Sie stornieren.</translation>
    </message>
    <message>
        <source>Restored by %@</source>
        <translation>Wiederhergestellt von %@</translation>
    </message>
    <message>
        <source>Restored by you</source>
        <translation>Von Ihnen wiederhergestellt</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Trotzdem sichern</translation>
    </message>
    <message>
        <source>Save the books to a file before attaching files.</source>
        <translation>Sichern Sie die Buchhaltung in einer Datei, bevor Sie Dateien anhängen.</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Split across categories</source>
        <translation>Auf Kategorien aufteilen</translation>
    </message>
    <message>
        <source>Split adds up: %@ · nothing left to allocate</source>
        <translation>Aufteilung geht auf: %@ · nichts mehr zuzuordnen</translation>
    </message>
    <message>
        <source>Taken from the From account</source>
        <translation>Vom Von-Konto abgebucht</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change %@, or record a correction after it.</source>
        <translation>Die Bücher sind bis %@ abgeschlossen. Öffnen Sie den Zeitraum wieder, um %@ zu ändern, oder erfassen Sie danach eine Korrektur.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change this, or record a correction dated after it.</source>
        <translation>Die Bücher sind bis %@ abgeschlossen. Öffnen Sie den Zeitraum wieder, um dies zu ändern, oder erfassen Sie eine Korrektur mit späterem Datum.</translation>
    </message>
    <message>
        <source>The categories come to %@ more than the amount</source>
        <translation>Die Kategorien ergeben %@ mehr als der Betrag</translation>
    </message>
    <message>
        <source>They receive</source>
        <translation>Sie erhalten</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the bill.</source>
        <translation>Dies ist eine Zahlung zu %@. Ändern oder entfernen Sie sie in der Eingangsrechnung.</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the invoice.</source>
        <translation>Dies ist ein Zahlungseingang zu %@. Ändern oder entfernen Sie ihn in der Rechnung.</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the bill.</source>
        <translation>Dies wird von %@ gebucht. Ändern Sie es an der Eingangsrechnung.</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the invoice.</source>
        <translation>Dies wird von %@ gebucht. Ändern Sie es an der Rechnung.</translation>
    </message>
    <message>
        <source>This pays a filed tax return. Change it on Taxes.</source>
        <translation>Dies bezahlt eine eingereichte Steuererklärung. Ändern Sie es unter Steuern.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Total in %@</source>
        <translation>Summe in %@</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Void %@ · %@?</source>
        <translation>%@ · %@ stornieren?</translation>
    </message>
    <message>
        <source>Void entry…</source>
        <translation>Buchung stornieren…</translation>
    </message>
    <message>
        <source>Voided by %@</source>
        <translation>Storniert von %@</translation>
    </message>
    <message>
        <source>Voided by you</source>
        <translation>Von Ihnen storniert</translation>
    </message>
    <message>
        <source>Voided on %@ · “%@”. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>Storniert am %@ · „%@“. Sie bleibt durchgestrichen und zählt nicht in Salden oder Berichten.</translation>
    </message>
    <message>
        <source>Voided on %@. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>Storniert am %@. Sie bleibt durchgestrichen und zählt nicht in Salden oder Berichten.</translation>
    </message>
    <message>
        <source>Voided with its invoice, payment or trade. It doesn’t count in balances or reports.</source>
        <translation>Mit ihrer Rechnung, Zahlung oder Transaktion storniert. Sie zählt nicht in Salden oder Berichten.</translation>
    </message>
    <message>
        <source>Voided.%@ It doesn’t count in balances or reports. Restore it to put it back.</source>
        <translation>Storniert.%@ Sie zählt nicht in Salden oder Berichten. Stellen Sie sie wieder her, um sie zurückzuholen.</translation>
    </message>
    <message>
        <source>Why (optional)</source>
        <translation>Warum (optional)</translation>
    </message>
    <message>
        <source>Will post</source>
        <translation>Wird gebucht</translation>
    </message>
    <message>
        <source>You send</source>
        <translation>Sie senden</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>zu %@</translation>
    </message>
    <message>
        <source>e.g. Charged twice, refunded</source>
        <translation>z. B. doppelt belastet, erstattet</translation>
    </message>
    <message>
        <source>e.g. Convert USD → IDR</source>
        <translation>z. B. USD → EUR umtauschen</translation>
    </message>
    <message>
        <source>e.g. Office rent — November</source>
        <translation>z. B. Büromiete – November</translation>
    </message>
    <message>
        <source>e.g. Stripe payout</source>
        <translation>z. B. Stripe-Auszahlung</translation>
    </message>
    <message>
        <source>into %@</source>
        <translation>auf %@</translation>
    </message>
    <message>
        <source>out of %@</source>
        <translation>von %@</translation>
    </message>
    <message>
        <source>rate of %@ from your rates</source>
        <translation>Kurs vom %@ aus Ihren Kursen</translation>
    </message>
    <message>
        <source>rate you entered</source>
        <translation>von Ihnen eingegebener Kurs</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>heute %@</translation>
    </message>
    <message>
        <source>“%@” isn’t in the attachments folder next to these books.</source>
        <translation>„%@“ ist nicht im Anhangsordner neben dieser Buchhaltung.</translation>
    </message>
    <message>
        <source>%@ %@</source>
        <translation>%@ %@</translation>
    </message>
    <message>
        <source>%@ declined this request. Try rewording it, or use another model.</source>
        <translation>%@ hat diese Anfrage abgelehnt. Formulieren Sie sie um oder verwenden Sie ein anderes Modell.</translation>
    </message>
    <message>
        <source>%@ didn’t return an analysis. Try again.</source>
        <translation>%@ hat keine Analyse geliefert. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%@ doesn’t offer %@ any more. Pick another model at the bottom of the chat.</source>
        <translation>%@ bietet %@ nicht mehr an. Wählen Sie unten im Chat ein anderes Modell.</translation>
    </message>
    <message>
        <source>%@ exited without a reply. Make sure you’re signed in (run `%@` once in a terminal).</source>
        <translation>%@ wurde ohne Antwort beendet. Prüfen Sie, ob Sie angemeldet sind (führen Sie `%@` einmal in einem Terminal aus).</translation>
    </message>
    <message>
        <source>%@ has reached its monthly limit. Raise it in Settings → AI agents, or choose another model.</source>
        <translation>%@ hat sein Monatslimit erreicht. Erhöhen Sie es unter Einstellungen → KI-Agenten oder wählen Sie ein anderes Modell.</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or choose the other app.</source>
        <translation>%@ ist nicht installiert. Installieren Sie es und melden Sie sich an, oder wählen Sie die andere App.</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or connect another AI app from AI agents.</source>
        <translation>%@ ist nicht installiert. Installieren Sie es und melden Sie sich an, oder verbinden Sie unter KI-Agenten eine andere KI-App.</translation>
    </message>
    <message>
        <source>%@ so far, across every model you chat with in Kelvo. Limits per key are set in Chat models.</source>
        <translation>%@ bis jetzt, über alle Modelle, mit denen Sie in Kelvo chatten. Limits pro Schlüssel legen Sie unter Chat-Modelle fest.</translation>
    </message>
    <message>
        <source>%@ this month</source>
        <translation>%@ diesen Monat</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ · models</source>
        <translation>%@ · Modelle</translation>
    </message>
    <message>
        <source>%@%% of weekly limit</source>
        <translation>%@%% des Wochenlimits</translation>
    </message>
    <message>
        <source>%@ of weekly limit</source>
        <translation>%@ des Wochenlimits</translation>
    </message>
    <message numerus="yes">
        <source>%ld messages</source>
        <translation>
            <numerusform>%ld Nachricht</numerusform>
            <numerusform>%ld Nachrichten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld models</source>
        <translation>
            <numerusform>%ld Modell</numerusform>
            <numerusform>%ld Modelle</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld chosen</source>
        <translation>%ld von %ld ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%ld replies have no price</source>
        <translation>
            <numerusform>%ld Antwort ohne Preis</numerusform>
            <numerusform>%ld Antworten ohne Preis</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld reply has no price</source>
        <translation>%ld Antwort ohne Preis</translation>
    </message>
    <message>
        <source>%ld undone</source>
        <translation>%ld rückgängig gemacht</translation>
    </message>
    <message numerus="yes">
        <source>(Stopped after %ld steps. Ask again to carry on.)</source>
        <translation>
            <numerusform>(Nach %ld Schritt angehalten. Fragen Sie noch einmal, um weiterzumachen.)</numerusform>
            <numerusform>(Nach %ld Schritten angehalten. Fragen Sie noch einmal, um weiterzumachen.)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The reply was cut off at its length limit.)</source>
        <translation>(Die Antwort wurde an ihrer Längengrenze abgeschnitten.)</translation>
    </message>
    <message>
        <source>20.00</source>
        <translation>20.00</translation>
    </message>
    <message>
        <source>?api-version=2026-04-01</source>
        <translation>?api-version=2026-04-01</translation>
    </message>
    <message>
        <source>A small or private provider works too: choose Other provider and copy the address, format and key from its documentation.</source>
        <translation>Auch ein kleiner oder privater Anbieter funktioniert: Wählen Sie „Anderer Anbieter“ und übernehmen Sie Adresse, Format und Schlüssel aus seiner Dokumentation.</translation>
    </message>
    <message>
        <source>AI agents</source>
        <translation>KI-Agenten</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>KI für den Chat</translation>
    </message>
    <message>
        <source>API format</source>
        <translation>API-Format</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>API key · limit %@</source>
        <translation>API-Schlüssel · Limit %@</translation>
    </message>
    <message>
        <source>API key · no limit</source>
        <translation>API-Schlüssel · kein Limit</translation>
    </message>
    <message>
        <source>API keys · pay per use</source>
        <translation>API-Schlüssel · Bezahlung nach Nutzung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add AI provider</source>
        <translation>KI-Anbieter hinzufügen</translation>
    </message>
    <message>
        <source>Add an AI provider</source>
        <translation>Einen KI-Anbieter hinzufügen</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>Header hinzufügen</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Schlüssel hinzufügen</translation>
    </message>
    <message>
        <source>Add prices</source>
        <translation>Preise hinzufügen</translation>
    </message>
    <message>
        <source>Add prices above so the limit can be counted.</source>
        <translation>Tragen Sie oben Preise ein, damit das Limit gezählt werden kann.</translation>
    </message>
    <message>
        <source>Add the base URL to continue.</source>
        <translation>Geben Sie die Basis-URL ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Am I on pace for my goals?</source>
        <translation>Liege ich bei meinen Zielen im Plan?</translation>
    </message>
    <message>
        <source>Another model on this computer: Ollama, LM Studio or any local server</source>
        <translation>Ein weiteres Modell auf diesem Computer: Ollama, LM Studio oder ein anderer lokaler Server</translation>
    </message>
    <message>
        <source>Another provider: any address, any key</source>
        <translation>Ein anderer Anbieter: beliebige Adresse, beliebiger Schlüssel</translation>
    </message>
    <message>
        <source>Anthropic</source>
        <translation>Anthropic</translation>
    </message>
    <message>
        <source>Anthropic format</source>
        <translation>Anthropic-Format</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Anthropic-kompatibel</translation>
    </message>
    <message>
        <source>Any address, any key</source>
        <translation>Beliebige Adresse, beliebiger Schlüssel</translation>
    </message>
    <message>
        <source>Apps on this computer</source>
        <translation>Apps auf diesem Computer</translation>
    </message>
    <message>
        <source>Apps on this computer · uses your plan</source>
        <translation>Apps auf diesem Computer · nutzen Ihren Tarif</translation>
    </message>
    <message>
        <source>Apps use their own plans</source>
        <translation>Apps nutzen ihre eigenen Tarife</translation>
    </message>
    <message>
        <source>Azure OpenAI</source>
        <translation>Azure OpenAI</translation>
    </message>
    <message>
        <source>BY PROVIDER</source>
        <translation>NACH ANBIETER</translation>
    </message>
    <message>
        <source>Base URL</source>
        <translation>Basis-URL</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer-Token</translation>
    </message>
    <message>
        <source>Change it for one chat at the bottom of the chat</source>
        <translation>Für einen einzelnen Chat unten im Chat ändern</translation>
    </message>
    <message>
        <source>Changes to your books</source>
        <translation>Änderungen an Ihren Büchern</translation>
    </message>
    <message>
        <source>Chat models</source>
        <translation>Chat-Modelle</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Verbindung prüfen</translation>
    </message>
    <message>
        <source>Check my tax codes</source>
        <translation>Meine Steuerschlüssel prüfen</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in /v1, and Kelvo adds the rest.</source>
        <translation>Prüfen Sie die Basis-URL. Sie endet meist auf /v1, den Rest ergänzt Kelvo.</translation>
    </message>
    <message>
        <source>Check the key. If it’s right, the provider may want it sent another way: its docs say Bearer, x-api-key or a header name.</source>
        <translation>Prüfen Sie den Schlüssel. Stimmt er, möchte der Anbieter ihn vielleicht anders gesendet bekommen: In seiner Dokumentation steht Bearer, x-api-key oder ein Header-Name.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Choose a model at the bottom of the chat, or add one in Settings → AI agents.</source>
        <translation>Wählen Sie unten im Chat ein Modell oder fügen Sie unter Einstellungen → KI-Agenten eines hinzu.</translation>
    </message>
    <message>
        <source>Choose a model for report analysis in Settings → AI agents.</source>
        <translation>Wählen Sie unter Einstellungen → KI-Agenten ein Modell für die Berichtsanalyse.</translation>
    </message>
    <message>
        <source>Choose what shows in the chat, and what each costs</source>
        <translation>Wählen Sie, was im Chat erscheint und was es jeweils kostet</translation>
    </message>
    <message>
        <source>Claude models, paid per use to Anthropic</source>
        <translation>Claude-Modelle, nach Nutzung an Anthropic bezahlt</translation>
    </message>
    <message>
        <source>Claude · Anthropic format</source>
        <translation>Claude · Anthropic-Format</translation>
    </message>
    <message>
        <source>Compare with last period</source>
        <translation>Mit dem Vorzeitraum vergleichen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message numerus="yes">
        <source>Connected · %ld models found</source>
        <translation>
            <numerusform>Verbunden · %ld Modell gefunden</numerusform>
            <numerusform>Verbunden · %ld Modelle gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Connected, but no list of models</source>
        <translation>Verbunden, aber keine Modellliste</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Copy these from the provider’s documentation</source>
        <translation>Übernehmen Sie diese aus der Dokumentation des Anbieters</translation>
    </message>
    <message>
        <source>Costs are counted by Kelvo from what each provider reports for every message. Your provider’s bill is the final word.</source>
        <translation>Kelvo zählt die Kosten anhand dessen, was jeder Anbieter zu jeder Nachricht meldet. Maßgeblich ist die Rechnung Ihres Anbieters.</translation>
    </message>
    <message>
        <source>Costs can’t be counted</source>
        <translation>Kosten können nicht gezählt werden</translation>
    </message>
    <message>
        <source>Couldn’t connect</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t save the analysis</source>
        <translation>Die Analyse konnte nicht gesichert werden</translation>
    </message>
    <message>
        <source>Couldn’t start %@: %@</source>
        <translation>%@ konnte nicht gestartet werden: %@</translation>
    </message>
    <message>
        <source>Create one at aistudio.google.com → Get API key.</source>
        <translation>Erstellen Sie einen unter aistudio.google.com → Get API key.</translation>
    </message>
    <message>
        <source>Create one at console.anthropic.com → API keys.</source>
        <translation>Erstellen Sie einen unter console.anthropic.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at console.groq.com → API keys.</source>
        <translation>Erstellen Sie einen unter console.groq.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at console.mistral.ai → API keys.</source>
        <translation>Erstellen Sie einen unter console.mistral.ai → API keys.</translation>
    </message>
    <message>
        <source>Create one at openrouter.ai → Keys.</source>
        <translation>Erstellen Sie einen unter openrouter.ai → Keys.</translation>
    </message>
    <message>
        <source>Create one at platform.deepseek.com → API keys.</source>
        <translation>Erstellen Sie einen unter platform.deepseek.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at platform.openai.com → API keys.</source>
        <translation>Erstellen Sie einen unter platform.openai.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at together.ai → Settings → API keys.</source>
        <translation>Erstellen Sie einen unter together.ai → Settings → API keys.</translation>
    </message>
    <message>
        <source>Custom header</source>
        <translation>Eigener Header</translation>
    </message>
    <message>
        <source>DeepSeek</source>
        <translation>DeepSeek</translation>
    </message>
    <message>
        <source>DeepSeek · OpenAI format</source>
        <translation>DeepSeek · OpenAI-Format</translation>
    </message>
    <message>
        <source>Draft a bill from a receipt</source>
        <translation>Eine Eingangsrechnung aus einem Beleg entwerfen</translation>
    </message>
    <message>
        <source>Draft a payment reminder</source>
        <translation>Eine Zahlungserinnerung entwerfen</translation>
    </message>
    <message>
        <source>Draft an entry for a bill I paid</source>
        <translation>Eine Buchung für eine bezahlte Eingangsrechnung entwerfen</translation>
    </message>
    <message>
        <source>Explain this month’s profit</source>
        <translation>Den Gewinn dieses Monats erklären</translation>
    </message>
    <message>
        <source>Explain this report</source>
        <translation>Diesen Bericht erklären</translation>
    </message>
    <message>
        <source>Explain what changed this month</source>
        <translation>Erklären, was sich diesen Monat geändert hat</translation>
    </message>
    <message>
        <source>Explains reports and finds what changed</source>
        <translation>Erklärt Berichte und findet, was sich geändert hat</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>Zusätzliche Header</translation>
    </message>
    <message>
        <source>Extra in the address</source>
        <translation>Zusatz in der Adresse</translation>
    </message>
    <message>
        <source>Fast open models</source>
        <translation>Schnelle offene Modelle</translation>
    </message>
    <message>
        <source>Find a model</source>
        <translation>Modell suchen</translation>
    </message>
    <message>
        <source>Find payments without an entry</source>
        <translation>Zahlungen ohne Buchung finden</translation>
    </message>
    <message>
        <source>Find uncategorised or odd entries</source>
        <translation>Unkategorisierte oder auffällige Buchungen finden</translation>
    </message>
    <message>
        <source>For providers that want something after the address, like Azure’s api-version.</source>
        <translation>Für Anbieter, die etwas hinter der Adresse erwarten, etwa api-version bei Azure.</translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@.</source>
        <translation>
            <numerusform>%ld Modell bei %@ gefunden.</numerusform>
            <numerusform>%ld Modelle bei %@ gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Kostenlos</translation>
    </message>
    <message>
        <source>From the provider’s own settings or dashboard.</source>
        <translation>Aus den Einstellungen oder dem Dashboard des Anbieters.</translation>
    </message>
    <message>
        <source>GPT models, paid per use to OpenAI</source>
        <translation>GPT-Modelle, nach Nutzung an OpenAI bezahlt</translation>
    </message>
    <message>
        <source>GPT · OpenAI format</source>
        <translation>GPT · OpenAI-Format</translation>
    </message>
    <message>
        <source>Gemini · OpenAI format</source>
        <translation>Gemini · OpenAI-Format</translation>
    </message>
    <message>
        <source>Give it a name to continue.</source>
        <translation>Geben Sie einen Namen ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Google Gemini</source>
        <translation>Google Gemini</translation>
    </message>
    <message>
        <source>Groq</source>
        <translation>Groq</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Header-Name</translation>
    </message>
    <message>
        <source>Help me reconcile this account</source>
        <translation>Hilf mir, dieses Konto abzustimmen</translation>
    </message>
    <message>
        <source>How did we do this month?</source>
        <translation>Wie lief dieser Monat?</translation>
    </message>
    <message>
        <source>How long does my cash last?</source>
        <translation>Wie lange reicht meine Liquidität?</translation>
    </message>
    <message>
        <source>How much should I set aside for tax?</source>
        <translation>Wie viel sollte ich für Steuern zurücklegen?</translation>
    </message>
    <message>
        <source>How much tax should I set aside?</source>
        <translation>Wie viel Steuern sollte ich zurücklegen?</translation>
    </message>
    <message>
        <source>How to install</source>
        <translation>So installieren Sie es</translation>
    </message>
    <message>
        <source>INPUT / 1M</source>
        <translation>EINGABE / 1 MIO.</translation>
    </message>
    <message>
        <source>Import a bank statement</source>
        <translation>Einen Kontoauszug importieren</translation>
    </message>
    <message>
        <source>In the Azure portal: your resource → Keys and Endpoint. Put your resource name in the address.</source>
        <translation>Im Azure-Portal: Ihre Ressource → Keys and Endpoint. Tragen Sie den Namen Ihrer Ressource in die Adresse ein.</translation>
    </message>
    <message>
        <source>It can answer questions, but can’t read or change your books. Try another model in the next step.</source>
        <translation>Es kann Fragen beantworten, aber Ihre Bücher weder lesen noch ändern. Probieren Sie im nächsten Schritt ein anderes Modell.</translation>
    </message>
    <message>
        <source>Its key is deleted from this computer’s keyring. Chats you had with it stay.</source>
        <translation>Sein Schlüssel wird aus dem Schlüsselbund dieses Computers gelöscht. Ihre Chats damit bleiben erhalten.</translation>
    </message>
    <message>
        <source>Kelvo adds /chat/completions and /models to it.</source>
        <translation>Kelvo hängt /chat/completions und /models an.</translation>
    </message>
    <message>
        <source>Kelvo adds /messages and /models to it.</source>
        <translation>Kelvo hängt /messages und /models an.</translation>
    </message>
    <message>
        <source>Kept in this computer’s keyring.</source>
        <translation>Im Schlüsselbund dieses Computers gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>Key works · tools work · %ld models found</source>
        <translation>
            <numerusform>Schlüssel funktioniert · Werkzeuge funktionieren · %ld Modell gefunden</numerusform>
            <numerusform>Schlüssel funktioniert · Werkzeuge funktionieren · %ld Modelle gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Key works, but the model can’t use tools</source>
        <translation>Schlüssel funktioniert, aber das Modell kann keine Werkzeuge nutzen</translation>
    </message>
    <message>
        <source>Key ••••%@</source>
        <translation>Schlüssel ••••%@</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Lokales Modell</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>NACHRICHTEN</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>MODELL</translation>
    </message>
    <message>
        <source>Many companies, one key</source>
        <translation>Viele Anbieter, ein Schlüssel</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Mistral</source>
        <translation>Mistral</translation>
    </message>
    <message>
        <source>Mistral · OpenAI format</source>
        <translation>Mistral · OpenAI-Format</translation>
    </message>
    <message>
        <source>Model for new chats</source>
        <translation>Modell für neue Chats</translation>
    </message>
    <message>
        <source>Model for report analysis</source>
        <translation>Modell für die Berichtsanalyse</translation>
    </message>
    <message>
        <source>Model name, as the docs write it</source>
        <translation>Modellname, wie in der Dokumentation geschrieben</translation>
    </message>
    <message>
        <source>Models differ in what they can do. Larger ones follow accounting rules more carefully; small or cheap ones may misread a request or pick the wrong account. Whatever a model changes is marked and can be undone in Activity.</source>
        <translation>Modelle können Unterschiedliches. Größere halten sich sorgfältiger an Buchhaltungsregeln; kleine oder günstige verstehen eine Anfrage eher falsch oder wählen das falsche Konto. Was ein Modell ändert, wird markiert und lässt sich unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>Monthly limit</source>
        <translation>Monatslimit</translation>
    </message>
    <message>
        <source>Most providers copy OpenAI’s format: their docs say “OpenAI-compatible”.</source>
        <translation>Die meisten Anbieter übernehmen das Format von OpenAI: In ihrer Dokumentation steht „OpenAI-kompatibel“.</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Am meisten genutzt</translation>
    </message>
    <message>
        <source>No answer after %ld seconds</source>
        <translation>Keine Antwort nach %ld Sekunden</translation>
    </message>
    <message>
        <source>No key saved</source>
        <translation>Kein Schlüssel gespeichert</translation>
    </message>
    <message>
        <source>No price yet</source>
        <translation>Noch kein Preis</translation>
    </message>
    <message>
        <source>Not found on this computer</source>
        <translation>Auf diesem Computer nicht gefunden</translation>
    </message>
    <message>
        <source>Not offered</source>
        <translation>Nicht angeboten</translation>
    </message>
    <message>
        <source>Nothing answered at %@ (404)</source>
        <translation>Unter %@ hat nichts geantwortet (404)</translation>
    </message>
    <message>
        <source>Nothing leaves this computer. Local models are usually slower and less capable than the large online ones, so results can differ: check what they change.</source>
        <translation>Nichts verlässt diesen Computer. Lokale Modelle sind meist langsamer und weniger leistungsfähig als die großen Online-Modelle, daher können die Ergebnisse abweichen: Prüfen Sie, was sie ändern.</translation>
    </message>
    <message>
        <source>OUTPUT / 1M</source>
        <translation>AUSGABE / 1 MIO.</translation>
    </message>
    <message>
        <source>Ollama</source>
        <translation>Ollama</translation>
    </message>
    <message>
        <source>Ollama or LM Studio, running on this computer</source>
        <translation>Ollama oder LM Studio, auf diesem Computer</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Auf diesem Computer</translation>
    </message>
    <message>
        <source>On this computer · counts toward your ChatGPT plan</source>
        <translation>Auf diesem Computer · zählt zu Ihrem ChatGPT-Tarif</translation>
    </message>
    <message>
        <source>On this computer · free</source>
        <translation>Auf diesem Computer · kostenlos</translation>
    </message>
    <message>
        <source>On this computer · free, books never leave</source>
        <translation>Auf diesem Computer · kostenlos, die Bücher bleiben hier</translation>
    </message>
    <message>
        <source>One key for models from many companies</source>
        <translation>Ein Schlüssel für Modelle vieler Anbieter</translation>
    </message>
    <message>
        <source>Open models</source>
        <translation>Offene Modelle</translation>
    </message>
    <message>
        <source>OpenAI</source>
        <translation>OpenAI</translation>
    </message>
    <message>
        <source>OpenAI format</source>
        <translation>OpenAI-Format</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>OpenAI-kompatibel</translation>
    </message>
    <message>
        <source>OpenRouter</source>
        <translation>OpenRouter</translation>
    </message>
    <message>
        <source>Other provider</source>
        <translation>Anderer Anbieter</translation>
    </message>
    <message>
        <source>Paid per use to %@</source>
        <translation>Nach Nutzung an %@ bezahlt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Paste the key</source>
        <translation>Schlüssel einsetzen</translation>
    </message>
    <message>
        <source>Paste the key to continue.</source>
        <translation>Setzen Sie den Schlüssel ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Pick a provider to continue.</source>
        <translation>Wählen Sie einen Anbieter, um fortzufahren.</translation>
    </message>
    <message>
        <source>Prices are in US dollars per million tokens, from the provider’s price page. Leave them empty if you don’t know: the chat still works, it just can’t count the cost.</source>
        <translation>Preise in US-Dollar pro Million Tokens, von der Preisseite des Anbieters. Lassen Sie sie leer, wenn Sie sie nicht kennen: Der Chat funktioniert trotzdem, nur die Kosten werden nicht gezählt.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Reset to %@’s</source>
        <translation>Auf die von %@ zurücksetzen</translation>
    </message>
    <message>
        <source>Runs on this computer. Free, and your books never leave.</source>
        <translation>Läuft auf diesem Computer. Kostenlos, und Ihre Bücher bleiben hier.</translation>
    </message>
    <message>
        <source>Saved · ••••%@ (paste to replace)</source>
        <translation>Gespeichert · ••••%@ (zum Ersetzen einsetzen)</translation>
    </message>
    <message>
        <source>Send the key as</source>
        <translation>Schlüssel senden als</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Signed in on this computer · Opus, Sonnet, Haiku · counts toward your Claude plan</source>
        <translation>Auf diesem Computer angemeldet · Opus, Sonnet, Haiku · zählt zu Ihrem Claude-Tarif</translation>
    </message>
    <message>
        <source>Spent with API keys</source>
        <translation>Mit API-Schlüsseln ausgegeben</translation>
    </message>
    <message>
        <source>Split an invoice into payments</source>
        <translation>Eine Rechnung in Raten aufteilen</translation>
    </message>
    <message>
        <source>Start from a provider you know, or any other. Every field stays editable.</source>
        <translation>Beginnen Sie mit einem bekannten Anbieter oder einem beliebigen anderen. Jedes Feld bleibt bearbeitbar.</translation>
    </message>
    <message>
        <source>Stress-test my scenario: what could break it?</source>
        <translation>Meinem Szenario einen Belastungstest unterziehen: Was könnte es kippen?</translation>
    </message>
    <message>
        <source>Suggest 3 goals for my business</source>
        <translation>Schlage 3 Ziele für mein Unternehmen vor</translation>
    </message>
    <message>
        <source>Suggest budgets from my spending</source>
        <translation>Budgets aus meinen Ausgaben vorschlagen</translation>
    </message>
    <message>
        <source>Summarise this month’s spending</source>
        <translation>Die Ausgaben dieses Monats zusammenfassen</translation>
    </message>
    <message>
        <source>Switch to %@</source>
        <translation>Zu %@ wechseln</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>DIESER MONAT</translation>
    </message>
    <message>
        <source>TOOLS</source>
        <translation>WERKZEUGE</translation>
    </message>
    <message>
        <source>That draft is no longer waiting.</source>
        <translation>Dieser Entwurf wartet nicht mehr.</translation>
    </message>
    <message>
        <source>The %@ limit can’t be counted</source>
        <translation>Das Limit von %@ kann nicht gezählt werden</translation>
    </message>
    <message>
        <source>The chat stops and asks before this key goes over. Empty means no limit.</source>
        <translation>Der Chat hält an und fragt nach, bevor dieser Schlüssel darüber hinausgeht. Leer heißt kein Limit.</translation>
    </message>
    <message>
        <source>The key for %@ is missing. Add it again in Settings → AI agents.</source>
        <translation>Der Schlüssel für %@ fehlt. Fügen Sie ihn unter Einstellungen → KI-Agenten erneut hinzu.</translation>
    </message>
    <message>
        <source>The key goes in this header, as it is.</source>
        <translation>Der Schlüssel steht unverändert in diesem Header.</translation>
    </message>
    <message>
        <source>The key was refused (401)</source>
        <translation>Der Schlüssel wurde abgelehnt (401)</translation>
    </message>
    <message>
        <source>The reply wasn’t in the format chosen</source>
        <translation>Die Antwort war nicht im gewählten Format</translation>
    </message>
    <message>
        <source>The service is slow or down. Try again later; nothing was saved.</source>
        <translation>Der Dienst ist langsam oder nicht erreichbar. Versuchen Sie es später erneut; nichts wurde gesichert.</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name in the next step, as its docs write them.</source>
        <translation>Dieser Anbieter veröffentlicht seine Modelle nicht. Fügen Sie sie im nächsten Schritt mit Namen hinzu, wie seine Dokumentation sie schreibt.</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name, as its docs write them.</source>
        <translation>Dieser Anbieter veröffentlicht seine Modelle nicht. Fügen Sie sie mit Namen hinzu, wie seine Dokumentation sie schreibt.</translation>
    </message>
    <message>
        <source>This provider may use the other format.</source>
        <translation>Dieser Anbieter nutzt vielleicht das andere Format.</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Together</translation>
    </message>
    <message>
        <source>Tools: whether the model can use Kelvo’s tools, from one tiny test call. A model without tools can still answer questions, but can’t read or change your books.</source>
        <translation>Werkzeuge: ob das Modell die Werkzeuge von Kelvo nutzen kann, ermittelt mit einem winzigen Testaufruf. Ein Modell ohne Werkzeuge beantwortet weiterhin Fragen, kann Ihre Bücher aber weder lesen noch ändern.</translation>
    </message>
    <message>
        <source>Try %@</source>
        <translation>%@ versuchen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Usage this month</source>
        <translation>Nutzung diesen Monat</translation>
    </message>
    <message>
        <source>Use an AI app already signed in on this computer, or your own API key. You can switch any time from the chat.</source>
        <translation>Nutzen Sie eine KI-App, die auf diesem Computer bereits angemeldet ist, oder Ihren eigenen API-Schlüssel. Im Chat können Sie jederzeit wechseln.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>What do I have to pay this week?</source>
        <translation>Was muss ich diese Woche bezahlen?</translation>
    </message>
    <message>
        <source>What drives recurring revenue?</source>
        <translation>Was treibt die wiederkehrenden Umsätze?</translation>
    </message>
    <message>
        <source>What should I look at?</source>
        <translation>Worauf sollte ich achten?</translation>
    </message>
    <message>
        <source>What’s due next?</source>
        <translation>Was ist als Nächstes fällig?</translation>
    </message>
    <message>
        <source>What’s overdue?</source>
        <translation>Was ist überfällig?</translation>
    </message>
    <message>
        <source>Which goal is most at risk?</source>
        <translation>Welches Ziel ist am meisten gefährdet?</translation>
    </message>
    <message>
        <source>Which invoices are overdue?</source>
        <translation>Welche Rechnungen sind überfällig?</translation>
    </message>
    <message>
        <source>Which vendors cost the most?</source>
        <translation>Welche Lieferanten kosten am meisten?</translation>
    </message>
    <message>
        <source>Who should I chase first?</source>
        <translation>Wen sollte ich zuerst mahnen?</translation>
    </message>
    <message>
        <source>Why did costs move?</source>
        <translation>Warum haben sich die Kosten verändert?</translation>
    </message>
    <message>
        <source>With an API key, what the chat reads from your books goes to that provider, as with any AI app. Keys stay in this computer’s keyring: never in the books file, never in backups, never shown to agents. Hidden accounts stay hidden.</source>
        <translation>Mit einem API-Schlüssel geht, was der Chat aus Ihren Büchern liest, an diesen Anbieter, wie bei jeder KI-App. Schlüssel bleiben im Schlüsselbund dieses Computers: nie in der Buchhaltungsdatei, nie in Sicherungen, nie für Agenten sichtbar. Ausgeblendete Konten bleiben ausgeblendet.</translation>
    </message>
    <message>
        <source>Write a progress note on my goals</source>
        <translation>Eine Fortschrittsnotiz zu meinen Zielen schreiben</translation>
    </message>
    <message>
        <source>X-Api-Key</source>
        <translation>X-Api-Key</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Your ChatGPT plan</source>
        <translation>Ihr ChatGPT-Tarif</translation>
    </message>
    <message>
        <source>Your Claude plan</source>
        <translation>Ihr Claude-Tarif</translation>
    </message>
    <message>
        <source>Your company’s Azure</source>
        <translation>Das Azure Ihres Unternehmens</translation>
    </message>
    <message>
        <source>Your plan</source>
        <translation>Ihr Tarif</translation>
    </message>
    <message>
        <source>e.g. the provider’s name</source>
        <translation>z. B. der Name des Anbieters</translation>
    </message>
    <message>
        <source>https://api.example.com/v1</source>
        <translation>https://api.example.com/v1</translation>
    </message>
    <message numerus="yes">
        <source>in %ld chats</source>
        <translation>
            <numerusform>in %ld Chat</numerusform>
            <numerusform>in %ld Chats</numerusform>
        </translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>only if the docs say so</source>
        <translation>nur wenn die Dokumentation es verlangt</translation>
    </message>
    <message>
        <source>the keyring did not answer</source>
        <translation>der Schlüsselbund hat nicht geantwortet</translation>
    </message>
    <message>
        <source>x-api-key</source>
        <translation>x-api-key</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Kelvo keeps API keys only in this computer’s keyring, and no keyring could keep this one. Start a Secret Service such as GNOME Keyring or KWallet, then save the key again.</source>
        <translation>Kelvo speichert API-Schlüssel nur im Schlüsselbund dieses Computers, und kein Schlüsselbund konnte diesen aufnehmen. Starten Sie einen Secret Service wie GNOME Keyring oder KWallet und sichern Sie den Schlüssel dann erneut.</translation>
    </message>
    <message>
        <source>%@ (copy)</source>
        <translation>%@ (Kopie)</translation>
    </message>
    <message>
        <source>%@ of %ld</source>
        <translation>%@ von %ld</translation>
    </message>
    <message>
        <source>%@ · since %@</source>
        <translation>%@ · seit %@</translation>
    </message>
    <message>
        <source>%ld active</source>
        <translation>%ld aktiv</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills, entered (post to the books)</source>
        <translation>
            <numerusform>%ld Eingangsrechnung, erfasst (gebucht)</numerusform>
            <numerusform>%ld Eingangsrechnungen, erfasst (gebucht)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld d ago</source>
        <translation>
            <numerusform>vor %ld T</numerusform>
            <numerusform>vor %ld T</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld dates</source>
        <translation>
            <numerusform>%ld Termin</numerusform>
            <numerusform>%ld Termine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay</source>
        <translation>
            <numerusform>%ld Tag Zahlungsziel</numerusform>
            <numerusform>%ld Tage Zahlungsziel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft bills</source>
        <translation>
            <numerusform>%ld Entwurf einer Eingangsrechnung</numerusform>
            <numerusform>%ld Entwürfe von Eingangsrechnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries</source>
        <translation>
            <numerusform>%ld Buchungsentwurf</numerusform>
            <numerusform>%ld Buchungsentwürfe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm</source>
        <translation>
            <numerusform>%ld Buchungsentwurf zu bestätigen</numerusform>
            <numerusform>%ld Buchungsentwürfe zu bestätigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices</source>
        <translation>
            <numerusform>%ld Rechnungsentwurf</numerusform>
            <numerusform>%ld Rechnungsentwürfe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts it made are waiting for you. They aren’t in the books until you confirm them.</source>
        <translation>
            <numerusform>%ld Entwurf wartet auf Sie. Er steht erst in den Büchern, wenn Sie ihn bestätigen.</numerusform>
            <numerusform>%ld Entwürfe warten auf Sie. Sie stehen erst in den Büchern, wenn Sie sie bestätigen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts to confirm</source>
        <translation>
            <numerusform>%ld Entwurf zu bestätigen</numerusform>
            <numerusform>%ld Entwürfe zu bestätigen</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld due</source>
        <translation>%ld fällig</translation>
    </message>
    <message>
        <source>%ld ended</source>
        <translation>%ld beendet</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded</source>
        <translation>
            <numerusform>%ld Buchung erfasst</numerusform>
            <numerusform>%ld Buchungen erfasst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries, recorded</source>
        <translation>
            <numerusform>%ld Buchung, erfasst</numerusform>
            <numerusform>%ld Buchungen, erfasst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, issued (post to the books)</source>
        <translation>
            <numerusform>%ld Rechnung, gestellt (gebucht)</numerusform>
            <numerusform>%ld Rechnungen, gestellt (gebucht)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items</source>
        <translation>
            <numerusform>%ld Posten</numerusform>
            <numerusform>%ld Posten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items post now, as they are set to record them.</source>
        <translation>
            <numerusform>%ld Posten bucht jetzt, da er aufs Erfassen eingestellt ist.</numerusform>
            <numerusform>%ld Posten buchen jetzt, da sie aufs Erfassen eingestellt sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld left</source>
        <translation>
            <numerusform>noch %ld</numerusform>
            <numerusform>%ld übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld</source>
        <translation>%ld von %ld</translation>
    </message>
    <message>
        <source>%ld of %ld made · %ld left · %@ to come</source>
        <translation>%ld von %ld erstellt · %ld übrig · %@ ausstehend</translation>
    </message>
    <message>
        <source>%ld paused</source>
        <translation>%ld pausiert</translation>
    </message>
    <message>
        <source>%ld to make · up to today</source>
        <translation>%ld zu erstellen · bis heute</translation>
    </message>
    <message>
        <source>1 bill entered</source>
        <translation>1 Eingangsrechnung erfasst</translation>
    </message>
    <message>
        <source>1 draft entry to confirm in Transactions</source>
        <translation>1 Buchungsentwurf unter Buchungen zu bestätigen</translation>
    </message>
    <message>
        <source>1 draft invoice or bill</source>
        <translation>1 Entwurf einer Rechnung oder Eingangsrechnung</translation>
    </message>
    <message>
        <source>1 entry recorded now</source>
        <translation>1 Buchung jetzt erfasst</translation>
    </message>
    <message>
        <source>1 invoice issued</source>
        <translation>1 Rechnung gestellt</translation>
    </message>
    <message>
        <source>A reminder makes nothing.</source>
        <translation>Eine Erinnerung erstellt nichts.</translation>
    </message>
    <message>
        <source>A supplier’s bill on each date, due on its terms, so it shows in what you owe.</source>
        <translation>Eine Eingangsrechnung zu jedem Termin, fällig nach ihren Bedingungen, damit sie bei Ihren Verbindlichkeiten erscheint.</translation>
    </message>
    <message>
        <source>A transfer between your own accounts: no money comes in or goes out, so it’s in neither monthly total. Planner still moves it between the two balances.</source>
        <translation>Eine Umbuchung zwischen Ihren eigenen Konten: Es kommt kein Geld herein oder geht hinaus, daher zählt sie in keiner Monatssumme. Der Planer verschiebt sie trotzdem zwischen den beiden Salden.</translation>
    </message>
    <message>
        <source>Active [tab]</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Add %@ to save.</source>
        <translation>Ergänzen Sie %@, um zu sichern.</translation>
    </message>
    <message>
        <source>Add rent, payroll, subscriptions or retainers. They fill your calendar and create drafts when due.</source>
        <translation>Erfassen Sie Miete, Gehälter, Abos oder Pauschalen. Sie füllen Ihren Kalender und erstellen bei Fälligkeit Entwürfe.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nach</translation>
    </message>
    <message numerus="yes">
        <source>After %ld times</source>
        <translation>
            <numerusform>Nach %ld Mal</numerusform>
            <numerusform>Nach %ld Mal</numerusform>
        </translation>
    </message>
    <message>
        <source>All [recurring tab]</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All in Bills</source>
        <translation>Alle in Eingangsrechnungen</translation>
    </message>
    <message>
        <source>All in Invoices</source>
        <translation>Alle in Rechnungen</translation>
    </message>
    <message>
        <source>All in Transactions</source>
        <translation>Alle unter Buchungen</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>An item ends on its end date, after its last time, or when you end it now. It keeps its history here.</source>
        <translation>Ein Posten endet an seinem Enddatum, nach seinem letzten Mal oder wenn Sie ihn jetzt beenden. Sein Verlauf bleibt hier.</translation>
    </message>
    <message>
        <source>Another change reached “%@” after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>Eine andere Änderung hat „%@“ erreicht, nachdem dieser Editor geöffnet wurde – von einem Agenten, einem Widerruf oder einem anderen Programm. Sichern ersetzt sie durch Ihre Eingaben.</translation>
    </message>
    <message>
        <source>Arrives as</source>
        <translation>Kommt an als</translation>
    </message>
    <message>
        <source>Bills a customer on each date from these lines. Invoices already made stay as they are.</source>
        <translation>Stellt einem Kunden zu jedem Termin eine Rechnung aus diesen Zeilen. Bereits erstellte Rechnungen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Changes apply from the next run, %@.</source>
        <translation>Änderungen gelten ab dem nächsten Lauf, %@.</translation>
    </message>
    <message>
        <source>Changes apply from the next run.</source>
        <translation>Änderungen gelten ab dem nächsten Lauf.</translation>
    </message>
    <message>
        <source>Choose account · e.g. 1010 · Bank</source>
        <translation>Konto wählen · z. B. 1010 · Bank</translation>
    </message>
    <message>
        <source>Choose account · e.g. 6200 · Rent</source>
        <translation>Konto wählen · z. B. 6200 · Miete</translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation>Kunden wählen</translation>
    </message>
    <message>
        <source>Choose supplier</source>
        <translation>Lieferanten wählen</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <source>Couldn’t create it</source>
        <translation>Konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Couldn’t end it</source>
        <translation>Konnte nicht beendet werden</translation>
    </message>
    <message>
        <source>Couldn’t skip it</source>
        <translation>Konnte nicht übersprungen werden</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>Aktualisieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Create %ld</source>
        <translation>%ld erstellen</translation>
    </message>
    <message>
        <source>Create %ld due from %ld items</source>
        <translation>%ld fällige aus %ld Posten erstellen</translation>
    </message>
    <message>
        <source>Create %ld due…</source>
        <translation>%ld fällige erstellen…</translation>
    </message>
    <message>
        <source>Create a draft</source>
        <translation>Entwurf erstellen</translation>
    </message>
    <message>
        <source>Create now</source>
        <translation>Jetzt erstellen</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>„%@“ löschen?</translation>
    </message>
    <message>
        <source>Draft to check</source>
        <translation>Entwurf zur Prüfung</translation>
    </message>
    <message>
        <source>Drafts don’t touch the books until you confirm them.</source>
        <translation>Entwürfe berühren die Bücher erst, wenn Sie sie bestätigen.</translation>
    </message>
    <message>
        <source>Drafts in Transactions</source>
        <translation>Entwürfe unter Buchungen</translation>
    </message>
    <message>
        <source>Due [recurring]</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Due now [recurring]</source>
        <translation>Jetzt fällig</translation>
    </message>
    <message>
        <source>Due on receipt</source>
        <translation>Bei Erhalt fällig</translation>
    </message>
    <message>
        <source>Each bill (%@)</source>
        <translation>Jede Eingangsrechnung (%@)</translation>
    </message>
    <message>
        <source>Each invoice (%@)</source>
        <translation>Jede Rechnung (%@)</translation>
    </message>
    <message>
        <source>Each one is made at the rate in your books on its date; this is the fallback.</source>
        <translation>Jede wird zum Kurs Ihrer Bücher an ihrem Datum erstellt; dies ist der Ersatzkurs.</translation>
    </message>
    <message>
        <source>Each run</source>
        <translation>Jeder Lauf</translation>
    </message>
    <message>
        <source>Each run %@</source>
        <translation>Jeder Lauf %@</translation>
    </message>
    <message>
        <source>Each run %@ ≈ %@</source>
        <translation>Jeder Lauf %@ ≈ %@</translation>
    </message>
    <message>
        <source>Each run waits as a draft with the last amount; the forecast uses the average of the last three.</source>
        <translation>Jeder Lauf wartet als Entwurf mit dem letzten Betrag; die Prognose nutzt den Durchschnitt der letzten drei.</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>„%@“ bearbeiten</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>End now</source>
        <translation>Jetzt beenden</translation>
    </message>
    <message>
        <source>End now…</source>
        <translation>Jetzt beenden…</translation>
    </message>
    <message>
        <source>End “%@” now?</source>
        <translation>„%@“ jetzt beenden?</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Ended %@</source>
        <translation>Beendet %@</translation>
    </message>
    <message>
        <source>Ended [tab]</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Ended after its last time. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>Nach dem letzten Mal beendet. Er erstellt nichts mehr und zählt in keiner Summe. Verlängern Sie ihn, um ab dem nächsten Termin neu zu beginnen.</translation>
    </message>
    <message>
        <source>Ended on its end date, %@. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>Am Enddatum beendet, %@. Er erstellt nichts mehr und zählt in keiner Summe. Verlängern Sie ihn, um ab dem nächsten Termin neu zu beginnen.</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>Enter it</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Entries · money out</source>
        <translation>Buchungen · Ausgaben</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Buchung</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months on the %@</source>
        <translation>
            <numerusform>Jeden Monat am %2$@</numerusform>
            <numerusform>Alle %ld Monate am %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks on %@</source>
        <translation>
            <numerusform>Jede Woche am %2$@</numerusform>
            <numerusform>Alle %ld Wochen am %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks, %@</source>
        <translation>
            <numerusform>Jede Woche, %2$@</numerusform>
            <numerusform>Alle %ld Wochen, %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years on %@</source>
        <translation>
            <numerusform>Jedes Jahr am %2$@</numerusform>
            <numerusform>Alle %ld Jahre am %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is paused or has ended.</source>
        <translation>Jeder Posten ist pausiert oder beendet.</translation>
    </message>
    <message>
        <source>Everything due up to today, %@. Untick what you don’t want now: it stays due.</source>
        <translation>Alles, was bis heute fällig ist, %@. Entfernen Sie das Häkchen bei dem, was Sie jetzt nicht wollen: Es bleibt fällig.</translation>
    </message>
    <message>
        <source>Extend…</source>
        <translation>Verlängern…</translation>
    </message>
    <message>
        <source>For (debit)</source>
        <translation>Für (Soll)</translation>
    </message>
    <message>
        <source>Friday before</source>
        <translation>Freitag davor</translation>
    </message>
    <message>
        <source>From Bills: costs recorded as entries rather than bills, such as payroll, cleaning and software paid by card.</source>
        <translation>Aus Eingangsrechnungen: Kosten, die als Buchungen statt als Rechnungen erfasst werden, etwa Gehälter, Reinigung und per Karte bezahlte Software.</translation>
    </message>
    <message>
        <source>If it falls on a weekend</source>
        <translation>Wenn es auf ein Wochenende fällt</translation>
    </message>
    <message>
        <source>If resumed</source>
        <translation>Wenn fortgesetzt</translation>
    </message>
    <message>
        <source>In / mo</source>
        <translation>Ein / Mon.</translation>
    </message>
    <message>
        <source>Issue it</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>It stops today. What it already made stays in the books. You can extend it later from the Ended tab.</source>
        <translation>Er endet heute. Was er bereits erstellt hat, bleibt in den Büchern. Sie können ihn später im Tab „Beendet“ verlängern.</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast.</source>
        <translation>Seine künftigen Termine verschwinden aus Kalender und Prognose.</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast. What it made stays in the books, but loses its link to this item. End now keeps the item and its history.</source>
        <translation>Seine künftigen Termine verschwinden aus Kalender und Prognose. Was er erstellt hat, bleibt in den Büchern, verliert aber die Verbindung zu diesem Posten. „Jetzt beenden“ behält den Posten und seinen Verlauf.</translation>
    </message>
    <message>
        <source>Keep the date</source>
        <translation>Datum beibehalten</translation>
    </message>
    <message>
        <source>Made %ld, last %@</source>
        <translation>%ld erstellt, zuletzt %@</translation>
    </message>
    <message>
        <source>Made %ld: %@.</source>
        <translation>%ld erstellt: %@.</translation>
    </message>
    <message>
        <source>Makes an entry, an invoice or a bill on each date. Nothing is made until the first date.</source>
        <translation>Erstellt zu jedem Termin eine Buchung, eine Rechnung oder eine Eingangsrechnung. Vor dem ersten Termin wird nichts erstellt.</translation>
    </message>
    <message>
        <source>Monday after</source>
        <translation>Montag danach</translation>
    </message>
    <message>
        <source>Money in / month</source>
        <translation>Einnahmen / Monat</translation>
    </message>
    <message>
        <source>Money out / month</source>
        <translation>Ausgaben / Monat</translation>
    </message>
    <message>
        <source>Money out · next 7 days</source>
        <translation>Ausgaben · nächste 7 Tage</translation>
    </message>
    <message>
        <source>Monthly on the %@</source>
        <translation>Monatlich am %@</translation>
    </message>
    <message>
        <source>Moving it moves the runs after it.</source>
        <translation>Verschieben verschiebt die folgenden Läufe.</translation>
    </message>
    <message>
        <source>Needed to save</source>
        <translation>Zum Sichern nötig</translation>
    </message>
    <message>
        <source>Net / mo</source>
        <translation>Netto / Mon.</translation>
    </message>
    <message>
        <source>Net / month</source>
        <translation>Netto / Monat</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>New recurring</source>
        <translation>Neuer Posten</translation>
    </message>
    <message>
        <source>Next %@</source>
        <translation>Nächster %@</translation>
    </message>
    <message>
        <source>Next %@ won’t be made</source>
        <translation>Nächster %@ wird nicht erstellt</translation>
    </message>
    <message>
        <source>Next on</source>
        <translation>Nächster am</translation>
    </message>
    <message>
        <source>Next runs</source>
        <translation>Nächste Läufe</translation>
    </message>
    <message>
        <source>No recurring items</source>
        <translation>Keine wiederkehrenden Posten</translation>
    </message>
    <message>
        <source>None to come.</source>
        <translation>Keine weiteren.</translation>
    </message>
    <message>
        <source>Nothing active</source>
        <translation>Nichts aktiv</translation>
    </message>
    <message>
        <source>Nothing ended</source>
        <translation>Nichts beendet</translation>
    </message>
    <message>
        <source>Nothing is made for dates in closed periods.</source>
        <translation>Für Termine in abgeschlossenen Zeiträumen wird nichts erstellt.</translation>
    </message>
    <message>
        <source>Nothing made yet.</source>
        <translation>Noch nichts erstellt.</translation>
    </message>
    <message>
        <source>Nothing made yet. The first will be on %@.</source>
        <translation>Noch nichts erstellt. Der erste kommt am %@.</translation>
    </message>
    <message>
        <source>Nothing paused</source>
        <translation>Nichts pausiert</translation>
    </message>
    <message>
        <source>Nothing was made: every date is in a closed period.</source>
        <translation>Nichts wurde erstellt: Jeder Termin liegt in einem abgeschlossenen Zeitraum.</translation>
    </message>
    <message>
        <source>Numbered and posted on the date.</source>
        <translation>Nummeriert und am Datum gebucht.</translation>
    </message>
    <message>
        <source>On %@</source>
        <translation>Am %@</translation>
    </message>
    <message>
        <source>Only a reminder: nothing is made. You record it yourself when it’s paid.</source>
        <translation>Nur eine Erinnerung: Es wird nichts erstellt. Sie erfassen es selbst, wenn es bezahlt ist.</translation>
    </message>
    <message>
        <source>Only a reminder; you record it yourself.</source>
        <translation>Nur eine Erinnerung; Sie erfassen es selbst.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Out / mo</source>
        <translation>Aus / Mon.</translation>
    </message>
    <message>
        <source>Out · 7 d</source>
        <translation>Aus · 7 T</translation>
    </message>
    <message>
        <source>Paid from (credit)</source>
        <translation>Bezahlt von (Haben)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Pause an item to stop it making anything for a while. It keeps its schedule and shows here until you resume it.</source>
        <translation>Pausieren Sie einen Posten, damit er eine Weile nichts erstellt. Er behält seinen Zeitplan und steht hier, bis Sie ihn fortsetzen.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Paused [tab]</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Paused · nothing is made until you resume it</source>
        <translation>Pausiert · nichts wird erstellt, bis Sie fortsetzen</translation>
    </message>
    <message>
        <source>Paused: nothing is made while it’s paused, and it’s in no total. Resume picks up at the next date after today; the dates in between aren’t made.</source>
        <translation>Pausiert: Solange er pausiert, wird nichts erstellt, und er zählt in keiner Summe. Fortsetzen beginnt mit dem nächsten Termin nach heute; die Termine dazwischen werden nicht erstellt.</translation>
    </message>
    <message>
        <source>Payment terms</source>
        <translation>Zahlungsziel</translation>
    </message>
    <message>
        <source>Payroll, fees, transfers between your accounts. For a supplier’s cost, a bill keeps track of what you owe.</source>
        <translation>Gehälter, Gebühren, Umbuchungen zwischen Ihren Konten. Für Kosten eines Lieferanten behält eine Eingangsrechnung im Blick, was Sie schulden.</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Gebucht</translation>
    </message>
    <message>
        <source>Posted to what you owe on the date.</source>
        <translation>Am Datum bei Ihren Verbindlichkeiten gebucht.</translation>
    </message>
    <message>
        <source>Posts on the date without asking.</source>
        <translation>Bucht am Datum ohne Rückfrage.</translation>
    </message>
    <message>
        <source>Ran</source>
        <translation>Lief</translation>
    </message>
    <message>
        <source>Reference or PO</source>
        <translation>Referenz oder Bestellnr.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Reminders (nothing is made)</source>
        <translation>Erinnerungen (es wird nichts erstellt)</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Zeile entfernen</translation>
    </message>
    <message>
        <source>Repeat %@</source>
        <translation>%@ wiederholen</translation>
    </message>
    <message>
        <source>Repeated</source>
        <translation>Wiederholte sich</translation>
    </message>
    <message>
        <source>Repeating bill</source>
        <translation>Wiederkehrende Eingangsrechnung</translation>
    </message>
    <message>
        <source>Repeating entry</source>
        <translation>Wiederkehrende Buchung</translation>
    </message>
    <message>
        <source>Repeating invoice</source>
        <translation>Wiederkehrende Rechnung</translation>
    </message>
    <message>
        <source>Repeating transfer</source>
        <translation>Wiederkehrende Umbuchung</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholt sich</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Search name, account or contact</source>
        <translation>Name, Konto oder Kontakt suchen</translation>
    </message>
    <message>
        <source>Show active items</source>
        <translation>Aktive Posten zeigen</translation>
    </message>
    <message>
        <source>Show what it made</source>
        <translation>Zeigen, was er erstellt hat</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Nächsten überspringen</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Beginnt</translation>
    </message>
    <message>
        <source>Starts tomorrow, so nothing is due at once.</source>
        <translation>Beginnt morgen, also ist nichts sofort fällig.</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>The %ld entries it already made stay as they are.</source>
        <translation>Die %ld bereits erstellten Buchungen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>The %ld it already made stay as they are.</source>
        <translation>Die %ld bereits erstellten bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>The amount changes each time</source>
        <translation>Der Betrag ändert sich jedes Mal</translation>
    </message>
    <message>
        <source>The amount varies, so each one waits as a draft for you to check.</source>
        <translation>Der Betrag schwankt, daher wartet jeder als Entwurf auf Ihre Prüfung.</translation>
    </message>
    <message>
        <source>The entry it already made stays as it is.</source>
        <translation>Die bereits erstellte Buchung bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The one it already made stays as it is.</source>
        <translation>Die bereits erstellte bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The two accounts must be different to save.</source>
        <translation>Die beiden Konten müssen verschieden sein, um zu sichern.</translation>
    </message>
    <message>
        <source>Their account or reference</source>
        <translation>Deren Kundennummer oder Referenz</translation>
    </message>
    <message>
        <source>Then %@, no end</source>
        <translation>Dann %@, ohne Ende</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Umbuchungen</translation>
    </message>
    <message>
        <source>Try another name, account or kind.</source>
        <translation>Versuchen Sie einen anderen Namen, ein anderes Konto oder eine andere Art.</translation>
    </message>
    <message>
        <source>Varies</source>
        <translation>Schwankt</translation>
    </message>
    <message>
        <source>View calendar</source>
        <translation>Kalender ansehen</translation>
    </message>
    <message>
        <source>Waits in Bills as a draft.</source>
        <translation>Wartet in Eingangsrechnungen als Entwurf.</translation>
    </message>
    <message>
        <source>Waits in Invoices as a draft.</source>
        <translation>Wartet in Rechnungen als Entwurf.</translation>
    </message>
    <message>
        <source>Waits in Transactions for you to confirm.</source>
        <translation>Wartet unter Buchungen auf Ihre Bestätigung.</translation>
    </message>
    <message>
        <source>Weekly on %@</source>
        <translation>Wöchentlich am %@</translation>
    </message>
    <message>
        <source>Weekly, %@</source>
        <translation>Wöchentlich, %@</translation>
    </message>
    <message>
        <source>What it makes</source>
        <translation>Was es erstellt</translation>
    </message>
    <message>
        <source>When it’s due</source>
        <translation>Bei Fälligkeit</translation>
    </message>
    <message>
        <source>Yearly on %@</source>
        <translation>Jährlich am %@</translation>
    </message>
    <message>
        <source>a customer</source>
        <translation>einen Kunden</translation>
    </message>
    <message>
        <source>a line with an account and a price</source>
        <translation>eine Zeile mit Konto und Preis</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>einen Namen</translation>
    </message>
    <message>
        <source>a supplier</source>
        <translation>einen Lieferanten</translation>
    </message>
    <message>
        <source>an amount</source>
        <translation>einen Betrag</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>bill %@, draft</source>
        <translation>Eingangsrechnung %@, Entwurf</translation>
    </message>
    <message>
        <source>bill %@, entered</source>
        <translation>Eingangsrechnung %@, erfasst</translation>
    </message>
    <message>
        <source>bill %@, entered (posts to the books)</source>
        <translation>Eingangsrechnung %@, erfasst (gebucht)</translation>
    </message>
    <message>
        <source>bill, draft</source>
        <translation>Eingangsrechnung, Entwurf</translation>
    </message>
    <message>
        <source>bill, entered</source>
        <translation>Eingangsrechnung, erfasst</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>draft entry</source>
        <translation>Buchungsentwurf</translation>
    </message>
    <message>
        <source>due %@</source>
        <translation>fällig %@</translation>
    </message>
    <message>
        <source>e.g. Office rent</source>
        <translation>z. B. Büromiete</translation>
    </message>
    <message>
        <source>e.g. Retainer · Acme</source>
        <translation>z. B. Pauschale · Acme</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>from Recurring · %@</source>
        <translation>aus Wiederkehrend · %@</translation>
    </message>
    <message>
        <source>how many times</source>
        <translation>wie oft</translation>
    </message>
    <message>
        <source>how often (1 to 366)</source>
        <translation>wie oft (1 bis 366)</translation>
    </message>
    <message numerus="yes">
        <source>in %ld d</source>
        <translation>
            <numerusform>in %ld T</numerusform>
            <numerusform>in %ld T</numerusform>
        </translation>
    </message>
    <message>
        <source>in no total</source>
        <translation>in keiner Summe</translation>
    </message>
    <message>
        <source>invoice %@, draft</source>
        <translation>Rechnung %@, Entwurf</translation>
    </message>
    <message>
        <source>invoice %@, issued</source>
        <translation>Rechnung %@, gestellt</translation>
    </message>
    <message>
        <source>invoice %@, issued (posts to the books)</source>
        <translation>Rechnung %@, gestellt (gebucht)</translation>
    </message>
    <message>
        <source>invoice, draft</source>
        <translation>Rechnung, Entwurf</translation>
    </message>
    <message>
        <source>invoice, issued</source>
        <translation>Rechnung, gestellt</translation>
    </message>
    <message>
        <source>last</source>
        <translation>letzter</translation>
    </message>
    <message>
        <source>last amount</source>
        <translation>letzter Betrag</translation>
    </message>
    <message>
        <source>last, %@ of %ld</source>
        <translation>letzter, %@ von %ld</translation>
    </message>
    <message>
        <source>made %ld</source>
        <translation>%ld erstellt</translation>
    </message>
    <message>
        <source>makes a bill and enters it</source>
        <translation>erstellt eine Eingangsrechnung und erfasst sie</translation>
    </message>
    <message>
        <source>makes a draft bill for you</source>
        <translation>erstellt einen Entwurf einer Eingangsrechnung für Sie</translation>
    </message>
    <message>
        <source>makes a draft invoice for you</source>
        <translation>erstellt einen Rechnungsentwurf für Sie</translation>
    </message>
    <message>
        <source>makes an invoice and issues it</source>
        <translation>erstellt eine Rechnung und stellt sie</translation>
    </message>
    <message>
        <source>mo</source>
        <translation>Mon.</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>moved from %@</source>
        <translation>verschoben vom %@</translation>
    </message>
    <message>
        <source>not in money in or out</source>
        <translation>nicht in Ein- oder Ausgaben</translation>
    </message>
    <message>
        <source>on</source>
        <translation>am</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>am</translation>
    </message>
    <message>
        <source>only a reminder</source>
        <translation>nur eine Erinnerung</translation>
    </message>
    <message>
        <source>records itself</source>
        <translation>erfasst sich selbst</translation>
    </message>
    <message>
        <source>reminder only</source>
        <translation>nur Erinnerung</translation>
    </message>
    <message>
        <source>the account it’s for</source>
        <translation>das Konto, für das es ist</translation>
    </message>
    <message>
        <source>the account it’s paid from</source>
        <translation>das Konto, von dem bezahlt wird</translation>
    </message>
    <message>
        <source>the exchange rate</source>
        <translation>den Wechselkurs</translation>
    </message>
    <message>
        <source>times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>used for each run</source>
        <translation>für jeden Lauf verwendet</translation>
    </message>
    <message>
        <source>waits as a draft for you</source>
        <translation>wartet als Entwurf auf Sie</translation>
    </message>
    <message>
        <source>was %@</source>
        <translation>war %@</translation>
    </message>
    <message>
        <source>week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>weekend: Friday before</source>
        <translation>Wochenende: Freitag davor</translation>
    </message>
    <message>
        <source>weekend: Monday after</source>
        <translation>Wochenende: Montag danach</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>“%@” changed while you were editing it</source>
        <translation>„%@“ wurde geändert, während Sie ihn bearbeitet haben</translation>
    </message>
    <message>
        <source>“%@” left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>„%@“ hat die Bücher verlassen, nachdem dieser Editor geöffnet wurde. Sichern fügt Ihre Eingaben wieder ein.</translation>
    </message>
    <message>
        <source>“%@” posts now, as its item is set to record it.</source>
        <translation>„%@“ bucht jetzt, da sein Posten aufs Erfassen eingestellt ist.</translation>
    </message>
    <message>
        <source>“%@” was removed while you were editing it</source>
        <translation>„%@“ wurde entfernt, während Sie ihn bearbeitet haben</translation>
    </message>
    <message>
        <source>… last %@ · %ld runs</source>
        <translation>… zuletzt %@ · %ld Läufe</translation>
    </message>
    <message>
        <source>%1$@ · due %2$@</source>
        <translation>%1$@ · fällig %2$@</translation>
    </message>
    <message>
        <source>%@ in the period</source>
        <translation>%@ im Zeitraum</translation>
    </message>
    <message>
        <source>%@ is before your books start (%@), so there is nothing to list yet.</source>
        <translation>%@ liegt vor dem Beginn Ihrer Buchhaltung (%@), daher gibt es noch nichts aufzulisten.</translation>
    </message>
    <message>
        <source>%@ isn’t in this report. Check it before exporting.</source>
        <translation>%@ steht nicht in diesem Bericht. Prüfen Sie es vor dem Export.</translation>
    </message>
    <message>
        <source>%@ margin</source>
        <translation>%@ Marge</translation>
    </message>
    <message>
        <source>%@ to date</source>
        <translation>%@ bis heute</translation>
    </message>
    <message>
        <source>%@, in millions</source>
        <translation>%@, in Millionen</translation>
    </message>
    <message>
        <source>%@, in thousands</source>
        <translation>%@, in Tausend</translation>
    </message>
    <message>
        <source>%@: none</source>
        <translation>%@: keine</translation>
    </message>
    <message numerus="yes">
        <source>%ld months</source>
        <translation>
            <numerusform>%ld Monat</numerusform>
            <numerusform>%ld Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quarters</source>
        <translation>
            <numerusform>%ld Quartal</numerusform>
            <numerusform>%ld Quartale</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>A % is left blank when the base is zero or the result changes sign.</source>
        <translation>Ein % bleibt leer, wenn die Basis null ist oder das Ergebnis das Vorzeichen wechselt.</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are hidden.</source>
        <translation>Konten ohne Bewegung im Zeitraum sind ausgeblendet.</translation>
    </message>
    <message>
        <source>Accrual basis</source>
        <translation>Soll-Prinzip</translation>
    </message>
    <message>
        <source>Aging lists what customers owe you and what you owe suppliers, once invoices or bills are issued.</source>
        <translation>Die Fälligkeitsanalyse zeigt, was Kunden Ihnen und was Sie Lieferanten schulden, sobald Rechnungen gestellt oder Eingangsrechnungen erfasst sind.</translation>
    </message>
    <message>
        <source>Analyse with %@</source>
        <translation>Mit %@ analysieren</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Durchschnittskosten</translation>
    </message>
    <message>
        <source>Average cost [per unit]</source>
        <translation>Einstandskurs</translation>
    </message>
    <message>
        <source>Balance-sheet accounts at their balance; income and expenses for this fiscal year.</source>
        <translation>Bilanzkonten mit ihrem Saldo; Erträge und Aufwendungen für dieses Geschäftsjahr.</translation>
    </message>
    <message>
        <source>Balanced · assets = liabilities + equity</source>
        <translation>Ausgeglichen · Aktiva = Fremdkapital + Eigenkapital</translation>
    </message>
    <message>
        <source>Balanced · debits = credits</source>
        <translation>Ausgeglichen · Soll = Haben</translation>
    </message>
    <message>
        <source>Best month</source>
        <translation>Bester Monat</translation>
    </message>
    <message>
        <source>Best quarter</source>
        <translation>Bestes Quartal</translation>
    </message>
    <message>
        <source>By age</source>
        <translation>Nach Alter</translation>
    </message>
    <message>
        <source>By invoice date</source>
        <translation>Nach Rechnungsdatum</translation>
    </message>
    <message>
        <source>Cash basis</source>
        <translation>Ist-Prinzip</translation>
    </message>
    <message>
        <source>Cash basis is worked out for this report from the same entries: invoices and bills count when paid, in proportion to what was paid. Nothing in the books changes.</source>
        <translation>Nach dem Ist-Prinzip wird dieser Bericht aus denselben Buchungen ermittelt: Rechnungen und Eingangsrechnungen zählen bei Zahlung, anteilig zum gezahlten Betrag. In der Buchhaltung ändert sich nichts.</translation>
    </message>
    <message>
        <source>Cash basis · income when it is received, expenses when they are paid</source>
        <translation>Ist-Prinzip · Erträge bei Zufluss, Aufwendungen bei Abfluss</translation>
    </message>
    <message>
        <source>Cash flow fills in once money moves in a bank or cash account.</source>
        <translation>Die Kapitalflussrechnung füllt sich, sobald Geld auf einem Bank- oder Kassenkonto fließt.</translation>
    </message>
    <message>
        <source>Cash on %@</source>
        <translation>Liquidität am %@</translation>
    </message>
    <message>
        <source>Choose another model</source>
        <translation>Anderes Modell wählen</translation>
    </message>
    <message>
        <source>Closing [report]</source>
        <translation>Schlussbestand</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Nicht fällig</translation>
    </message>
    <message>
        <source>Customer · invoice</source>
        <translation>Kunde · Rechnung</translation>
    </message>
    <message>
        <source>Differs from %@ by %@</source>
        <translation>Weicht von %@ um %@ ab</translation>
    </message>
    <message>
        <source>Drafted by %@ from this report’s figures · %@</source>
        <translation>Von %@ aus den Zahlen dieses Berichts entworfen · %@</translation>
    </message>
    <message>
        <source>Each invoice under its customer or vendor.</source>
        <translation>Jede Rechnung unter ihrem Kunden oder Lieferanten.</translation>
    </message>
    <message>
        <source>End of last year [report]</source>
        <translation>Ende des Vorjahres</translation>
    </message>
    <message>
        <source>End of previous month</source>
        <translation>Ende des Vormonats</translation>
    </message>
    <message>
        <source>Expenses paid</source>
        <translation>Bezahlte Aufwendungen</translation>
    </message>
    <message>
        <source>FY %@</source>
        <translation>GJ %@</translation>
    </message>
    <message>
        <source>FY %@ [in a sentence]</source>
        <translation>GJ %@</translation>
    </message>
    <message>
        <source>Figures up to %@ are final (books closed through that day); later ones can still change.</source>
        <translation>Zahlen bis %@ sind endgültig (Bücher bis zu diesem Tag abgeschlossen); spätere können sich noch ändern.</translation>
    </message>
    <message>
        <source>Final [report]</source>
        <translation>Endgültig</translation>
    </message>
    <message>
        <source>Full [amounts]</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>Go to %@</source>
        <translation>Zu %@ wechseln</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>In millions</source>
        <translation>In Millionen</translation>
    </message>
    <message>
        <source>In the period</source>
        <translation>Im Zeitraum</translation>
    </message>
    <message>
        <source>In thousands</source>
        <translation>In Tausend</translation>
    </message>
    <message>
        <source>Income received</source>
        <translation>Erhaltene Erträge</translation>
    </message>
    <message>
        <source>Income, net</source>
        <translation>Kapitalerträge, netto</translation>
    </message>
    <message>
        <source>Indirect method</source>
        <translation>Indirekte Methode</translation>
    </message>
    <message>
        <source>Investments differ from your holdings by %@</source>
        <translation>Die Geldanlagen weichen um %@ von Ihren Positionen ab</translation>
    </message>
    <message>
        <source>Matches %@</source>
        <translation>Stimmt mit %@ überein</translation>
    </message>
    <message>
        <source>Matches %@ · %@</source>
        <translation>Stimmt mit %@ überein · %@</translation>
    </message>
    <message>
        <source>Matches the banks</source>
        <translation>Stimmt mit den Banken überein</translation>
    </message>
    <message>
        <source>Monthly average</source>
        <translation>Monatsdurchschnitt</translation>
    </message>
    <message>
        <source>Months [report]</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Months before your books start (%@) are left out.</source>
        <translation>Monate vor dem Beginn Ihrer Buchhaltung (%@) sind ausgelassen.</translation>
    </message>
    <message>
        <source>Entries dated before your books start (%@) count in the opening balances, not in this report: %@.</source>
        <translation>Buchungen vor dem Beginn Ihrer Buchhaltung (%@) zählen zu den Eröffnungssalden, nicht zu diesem Bericht: %@.</translation>
    </message>
    <message>
        <source>Movement [report]</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Net income</source>
        <translation>Periodenergebnis</translation>
    </message>
    <message>
        <source>Net income · cash</source>
        <translation>Periodenergebnis · Ist-Prinzip</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Nächste Schritte</translation>
    </message>
    <message>
        <source>Nothing sold or earned on investments yet.</source>
        <translation>Noch nichts verkauft oder mit Geldanlagen verdient.</translation>
    </message>
    <message>
        <source>Off by %@ against the banks</source>
        <translation>Abweichung von %@ gegenüber den Banken</translation>
    </message>
    <message>
        <source>Off by %@ · assets differ from liabilities + equity</source>
        <translation>Abweichung %@ · Aktiva weichen von Fremdkapital + Eigenkapital ab</translation>
    </message>
    <message>
        <source>Off by %@ · debits and credits differ</source>
        <translation>Abweichung %@ · Soll und Haben weichen ab</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>One row per customer or vendor.</source>
        <translation>Eine Zeile je Kunde oder Lieferant.</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@ with your key. No tools, no other data from your books.</source>
        <translation>Nur die Zahlen und der Zeitraum dieses Berichts, mit Ihrem Schlüssel an %@ gesendet. Keine Werkzeuge, keine weiteren Daten aus Ihrer Buchhaltung.</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, through the %@ app on this computer and your own account. No tools, no other data from your books. Kelvo never uploads anything itself.</source>
        <translation>Nur die Zahlen und der Zeitraum dieses Berichts, über die App %@ auf diesem Computer und Ihr eigenes Konto. Keine Werkzeuge, keine weiteren Daten aus Ihrer Buchhaltung. Kelvo lädt selbst nie etwas hoch.</translation>
    </message>
    <message>
        <source>Opening [report]</source>
        <translation>Anfangsbestand</translation>
    </message>
    <message>
        <source>Over %@</source>
        <translation>Über %@</translation>
    </message>
    <message>
        <source>Over %@ days</source>
        <translation>Über %@ Tage</translation>
    </message>
    <message>
        <source>Over %@ months</source>
        <translation>Über %@ Monate</translation>
    </message>
    <message>
        <source>Over 1 month</source>
        <translation>Über 1 Monat</translation>
    </message>
    <message>
        <source>Owed to you</source>
        <translation>Offene Forderungen</translation>
    </message>
    <message>
        <source>Partly final</source>
        <translation>Teilweise endgültig</translation>
    </message>
    <message>
        <source>Payables aging</source>
        <translation>Fälligkeitsanalyse der Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Previous period</source>
        <translation>Vorheriger Zeitraum</translation>
    </message>
    <message>
        <source>Profit &amp; loss fills in as soon as you record income or an expense. Record a transaction, create an invoice, or import a bank statement.</source>
        <translation>Die Gewinn- und Verlustrechnung füllt sich, sobald Sie Erträge oder Aufwendungen erfassen. Erfassen Sie eine Buchung, erstellen Sie eine Rechnung oder importieren Sie einen Kontoauszug.</translation>
    </message>
    <message>
        <source>Profit and loss</source>
        <translation>Gewinn- und Verlustrechnung</translation>
    </message>
    <message>
        <source>Q%@ %@</source>
        <translation>Q%@ %@</translation>
    </message>
    <message>
        <source>Quarterly average</source>
        <translation>Quartalsdurchschnitt</translation>
    </message>
    <message>
        <source>Quarters [report]</source>
        <translation>Quartale</translation>
    </message>
    <message>
        <source>Realized gains</source>
        <translation>Realisierte Gewinne/Verluste</translation>
    </message>
    <message>
        <source>Realized gains and investment income</source>
        <translation>Realisierte Gewinne/Verluste und Kapitalerträge</translation>
    </message>
    <message>
        <source>Receivables aging</source>
        <translation>Fälligkeitsanalyse der Forderungen</translation>
    </message>
    <message>
        <source>Same period last year</source>
        <translation>Vorjahreszeitraum</translation>
    </message>
    <message>
        <source>Show this account’s entries</source>
        <translation>Buchungen dieses Kontos anzeigen</translation>
    </message>
    <message>
        <source>Since fiscal year start</source>
        <translation>Seit Beginn des Geschäftsjahres</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Supplier · bill</source>
        <translation>Lieferant · Eingangsrechnung</translation>
    </message>
    <message>
        <source>Tax withheld</source>
        <translation>Einbehaltene Steuer</translation>
    </message>
    <message>
        <source>The balance sheet fills in as soon as you record an opening balance or a transaction.</source>
        <translation>Die Bilanz füllt sich, sobald Sie einen Eröffnungssaldo oder eine Buchung erfassen.</translation>
    </message>
    <message>
        <source>The books are closed for this whole period</source>
        <translation>Die Bücher sind für diesen ganzen Zeitraum abgeschlossen</translation>
    </message>
    <message>
        <source>The books are closed through %@, so these figures are final. Reopen in Settings › Fiscal year &amp; closing.</source>
        <translation>Die Bücher sind bis %@ abgeschlossen, diese Zahlen sind also endgültig. Wieder öffnen unter Einstellungen › Geschäftsjahr &amp; Abschluss.</translation>
    </message>
    <message>
        <source>The columns read %@.</source>
        <translation>Die Spalten lauten %@.</translation>
    </message>
    <message>
        <source>The trial balance lists every account once something is posted.</source>
        <translation>Die Saldenliste zeigt jedes Konto, sobald etwas gebucht ist.</translation>
    </message>
    <message>
        <source>Unpaid bills</source>
        <translation>Offene Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Unrealized gains (holdings not sold) are on the Balance sheet and in Profit &amp; loss, not here.</source>
        <translation>Nicht realisierte Gewinne/Verluste (nicht verkaufte Positionen) stehen in der Bilanz und in der GuV, nicht hier.</translation>
    </message>
    <message>
        <source>Up to 1 month</source>
        <translation>Bis 1 Monat</translation>
    </message>
    <message>
        <source>Use %@ instead</source>
        <translation>Stattdessen %@ verwenden</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Im Blick behalten</translation>
    </message>
    <message>
        <source>Weakest month</source>
        <translation>Schwächster Monat</translation>
    </message>
    <message>
        <source>Weakest quarter</source>
        <translation>Schwächstes Quartal</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Was sich geändert hat</translation>
    </message>
    <message>
        <source>Years [report]</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Years are your fiscal year (from %@)</source>
        <translation>Jahre sind Ihr Geschäftsjahr (ab %@)</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Offene Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Your figures are already short: thousands would round them away.</source>
        <translation>Ihre Zahlen sind schon klein: In Tausend würden sie weggerundet.</translation>
    </message>
    <message>
        <source>accounts with no activity are hidden (View)</source>
        <translation>Konten ohne Bewegung sind ausgeblendet (Ansicht)</translation>
    </message>
    <message>
        <source>accrual basis: %@</source>
        <translation>Soll-Prinzip: %@</translation>
    </message>
    <message>
        <source>aged by invoice date in %@</source>
        <translation>nach Rechnungsdatum gealtert in %@</translation>
    </message>
    <message>
        <source>balance-sheet accounts at their balance; income and expenses for the fiscal year from %@</source>
        <translation>Bilanzkonten mit ihrem Saldo; Erträge und Aufwendungen für das Geschäftsjahr ab %@</translation>
    </message>
    <message>
        <source>bank and cash accounts %@</source>
        <translation>Bank- und Kassenkonten %@</translation>
    </message>
    <message>
        <source>by due date</source>
        <translation>nach Fälligkeit</translation>
    </message>
    <message>
        <source>compared with %@</source>
        <translation>verglichen mit %@</translation>
    </message>
    <message>
        <source>edited by you</source>
        <translation>von Ihnen bearbeitet</translation>
    </message>
    <message>
        <source>equals total assets</source>
        <translation>entspricht der Summe der Aktiva</translation>
    </message>
    <message>
        <source>fiscal year from %@</source>
        <translation>Geschäftsjahr ab %@</translation>
    </message>
    <message>
        <source>lateness counts from the due date</source>
        <translation>Verzug zählt ab Fälligkeit</translation>
    </message>
    <message>
        <source>nothing sold in %@</source>
        <translation>nichts verkauft in %@</translation>
    </message>
    <message>
        <source>one row per customer or vendor (View › Show invoices for the detail)</source>
        <translation>eine Zeile je Kunde oder Lieferant (Ansicht › Rechnungen zeigen für Details)</translation>
    </message>
    <message>
        <source>overpayments and credits are listed apart</source>
        <translation>Überzahlungen und Gutschriften sind gesondert aufgeführt</translation>
    </message>
    <message>
        <source>unrealized gains are on the Balance sheet and in Profit and loss</source>
        <translation>nicht realisierte Gewinne/Verluste stehen in der Bilanz und in der GuV</translation>
    </message>
    <message>
        <source>— %@ is before your books start (%@), so there’s nothing to compare with yet.</source>
        <translation>— %@ liegt vor dem Beginn Ihrer Buchhaltung (%@), daher gibt es noch nichts zum Vergleichen.</translation>
    </message>
    <message>
        <source>Accrual</source>
        <translation>Soll-Prinzip</translation>
    </message>
    <message>
        <source>Age by</source>
        <translation>Alter nach</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>Beträge</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Before your books start</source>
        <translation>Vor Beginn Ihrer Buchhaltung</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Liquidität</translation>
    </message>
    <message>
        <source>Click a line to open its entry</source>
        <translation>Zeile anklicken, um die Buchung zu öffnen</translation>
    </message>
    <message>
        <source>Earlier columns</source>
        <translation>Frühere Spalten</translation>
    </message>
    <message>
        <source>Fiscal year &amp; closing</source>
        <translation>Geschäftsjahr &amp; Abschluss</translation>
    </message>
    <message>
        <source>Import statement</source>
        <translation>Kontoauszug importieren</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>Rechnungsdatum</translation>
    </message>
    <message>
        <source>Later columns</source>
        <translation>Spätere Spalten</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>Keine Buchungen in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Nothing posted yet</source>
        <translation>Noch nichts gebucht</translation>
    </message>
    <message>
        <source>Open in General ledger</source>
        <translation>Im Hauptbuch öffnen</translation>
    </message>
    <message>
        <source>Show account codes</source>
        <translation>Kontonummern zeigen</translation>
    </message>
    <message>
        <source>Show accounts with no activity</source>
        <translation>Konten ohne Bewegung zeigen</translation>
    </message>
    <message>
        <source>Show invoices</source>
        <translation>Rechnungen zeigen</translation>
    </message>
    <message>
        <source>credit</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>%@ by %@</source>
        <translation>%@ bis %@</translation>
    </message>
    <message>
        <source>%@ · overdue</source>
        <translation>%@ · überfällig</translation>
    </message>
    <message numerus="yes">
        <source>%ld items · all booked</source>
        <translation>
            <numerusform>%ld Eintrag · gebucht</numerusform>
            <numerusform>%ld Einträge · alle gebucht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue · %@</source>
        <translation>
            <numerusform>1 überfällig · %2$@</numerusform>
            <numerusform>%ld überfällig · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items due</source>
        <translation>
            <numerusform>%ld wiederkehrender Posten fällig</numerusform>
            <numerusform>%ld wiederkehrende Posten fällig</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to today</source>
        <translation>Zurück zu heute</translation>
    </message>
    <message>
        <source>Cash after</source>
        <translation>Liquidität danach</translation>
    </message>
    <message>
        <source>Cash at end of day</source>
        <translation>Liquidität am Tagesende</translation>
    </message>
    <message>
        <source>Cash at end, %@</source>
        <translation>Liquidität am Ende, %@</translation>
    </message>
    <message>
        <source>Cash today</source>
        <translation>Liquidität heute</translation>
    </message>
    <message>
        <source>Cash today · %@</source>
        <translation>Liquidität heute · %@</translation>
    </message>
    <message>
        <source>Click to see the list</source>
        <translation>Klicken, um die Liste zu sehen</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts</source>
        <translation>
            <numerusform>%ld Entwurf anlegen</numerusform>
            <numerusform>%ld Entwürfe anlegen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts for recurring items due by today?</source>
        <translation>
            <numerusform>%ld Entwurf für die bis heute fälligen wiederkehrenden Posten anlegen?</numerusform>
            <numerusform>%ld Entwürfe für die bis heute fälligen wiederkehrenden Posten anlegen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Create drafts…</source>
        <translation>Entwürfe anlegen…</translation>
    </message>
    <message>
        <source>Draft entry · doesn’t move cash</source>
        <translation>Buchungsentwurf · bewegt kein Geld</translation>
    </message>
    <message>
        <source>Draft · not cash</source>
        <translation>Entwurf · kein Geld</translation>
    </message>
    <message>
        <source>Draft, not cash · %@</source>
        <translation>Entwurf, kein Geld · %@</translation>
    </message>
    <message>
        <source>Due · invoice or bill</source>
        <translation>Fällig · Rechnung oder Eingangsrechnung</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Expected in</source>
        <translation>Erwarteter Eingang</translation>
    </message>
    <message>
        <source>Expected out</source>
        <translation>Erwarteter Ausgang</translation>
    </message>
    <message>
        <source>Investments · expected, from last year</source>
        <translation>Geldanlagen · erwartet, wie im Vorjahr</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Posten</translation>
    </message>
    <message>
        <source>Lowest point</source>
        <translation>Tiefster Stand</translation>
    </message>
    <message>
        <source>New on %@</source>
        <translation>Neu am %@</translation>
    </message>
    <message>
        <source>New transaction on %@</source>
        <translation>Neue Buchung am %@</translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation>Nächste 14 Tage</translation>
    </message>
    <message>
        <source>Nothing booked or scheduled this month.</source>
        <translation>In diesem Monat ist nichts gebucht oder geplant.</translation>
    </message>
    <message>
        <source>Nothing due in the next two weeks.</source>
        <translation>In den nächsten zwei Wochen ist nichts fällig.</translation>
    </message>
    <message>
        <source>Nothing in %@</source>
        <translation>Nichts im %@</translation>
    </message>
    <message>
        <source>Nothing is booked or scheduled this month.</source>
        <translation>In diesem Monat ist nichts gebucht oder geplant.</translation>
    </message>
    <message>
        <source>Nothing on this day</source>
        <translation>Nichts an diesem Tag</translation>
    </message>
    <message>
        <source>Open in Taxes</source>
        <translation>In Steuern öffnen</translation>
    </message>
    <message>
        <source>Overdue invoices and non-cash drafts aren’t counted</source>
        <translation>Überfällige Rechnungen und Entwürfe ohne Geldbewegung zählen nicht</translation>
    </message>
    <message>
        <source>Overdue items and drafts don’t change “Cash after” until they’re paid or posted.</source>
        <translation>Überfällige Posten und Entwürfe ändern „Liquidität danach“ erst, wenn sie bezahlt oder gebucht sind.</translation>
    </message>
    <message>
        <source>Planned · recurring</source>
        <translation>Geplant · wiederkehrend</translation>
    </message>
    <message>
        <source>Projected %@</source>
        <translation>Prognose %@</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Record payment…</source>
        <translation>Zahlungsausgang erfassen…</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Erfassen…</translation>
    </message>
    <message>
        <source>Review drafts</source>
        <translation>Entwürfe prüfen</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>Showing drafts that move no cash</source>
        <translation>Entwürfe ohne Geldbewegung werden gezeigt</translation>
    </message>
    <message>
        <source>Showing overdue items</source>
        <translation>Überfällige Posten werden gezeigt</translation>
    </message>
    <message>
        <source>Tax deadline</source>
        <translation>Steuerfrist</translation>
    </message>
    <message>
        <source>Tax deadline · %@</source>
        <translation>Steuerfrist · %@</translation>
    </message>
    <message>
        <source>These books start in %@, so there’s nothing booked or scheduled this month.</source>
        <translation>Diese Buchhaltung beginnt im %@, daher ist in diesem Monat nichts gebucht oder geplant.</translation>
    </message>
    <message>
        <source>Today is %@</source>
        <translation>Heute ist der %@</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Week of %@ – %@</source>
        <translation>Woche vom %@ – %@</translation>
    </message>
    <message>
        <source>Week · cash</source>
        <translation>Woche · Liquidität</translation>
    </message>
    <message>
        <source>and %ld more</source>
        <translation>und %ld weitere</translation>
    </message>
    <message>
        <source>bill</source>
        <translation>Eingangsrechnung</translation>
    </message>
    <message>
        <source>booked net</source>
        <translation>gebuchter Saldo</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>Kupon</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>Dividende</translation>
    </message>
    <message>
        <source>half-year interest</source>
        <translation>Halbjahreszinsen</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>matures</source>
        <translation>wird fällig</translation>
    </message>
    <message>
        <source>paid back</source>
        <translation>zurückgezahlt</translation>
    </message>
    <message>
        <source>%@ entered</source>
        <translation>%@ erfasst</translation>
    </message>
    <message>
        <source>%@ issued</source>
        <translation>%@ ausgestellt</translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts are dated on or before then. They can’t be posted after closing.</source>
        <translation>
            <numerusform>%ld Entwurf ist auf oder vor diesem Tag datiert. Er kann nach dem Abschluss nicht mehr gebucht werden.</numerusform>
            <numerusform>%ld Entwürfe sind auf oder vor diesem Tag datiert. Sie können nach dem Abschluss nicht mehr gebucht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld contacts</source>
        <translation>%ld von %ld Kontakten</translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue</source>
        <translation>
            <numerusform>%ld überfällig</numerusform>
            <numerusform>%ld überfällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld prices are older than %@</source>
        <translation>
            <numerusform>%ld Kurs ist älter als %@</numerusform>
            <numerusform>%ld Kurse sind älter als %@</numerusform>
        </translation>
    </message>
    <message>
        <source>1–30 days</source>
        <translation>1–30 Tage</translation>
    </message>
    <message>
        <source>31–60 days</source>
        <translation>31–60 Tage</translation>
    </message>
    <message>
        <source>61–90 days</source>
        <translation>61–90 Tage</translation>
    </message>
    <message>
        <source>Add customers and vendors to tag entries, invoices and bills.</source>
        <translation>Fügen Sie Kunden und Lieferanten hinzu, um Buchungen, Rechnungen und Eingangsrechnungen zuzuordnen.</translation>
    </message>
    <message>
        <source>Archived contacts leave the lists and pickers. Their history stays in the books, and Restore brings them back.</source>
        <translation>Archivierte Kontakte verschwinden aus Listen und Auswahlen. Ihr Verlauf bleibt in der Buchhaltung, und „Wiederherstellen“ holt sie zurück.</translation>
    </message>
    <message>
        <source>Avg. days to pay</source>
        <translation>Ø Tage bis Zahlung</translation>
    </message>
    <message>
        <source>Billed this year</source>
        <translation>Dieses Jahr in Rechnung gestellt</translation>
    </message>
    <message>
        <source>Close through</source>
        <translation>Abschließen bis</translation>
    </message>
    <message>
        <source>Closed through %@.</source>
        <translation>Abgeschlossen bis %@.</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>Ansprechperson</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>Wiedereröffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Customer and vendor</source>
        <translation>Kunde und Lieferant</translation>
    </message>
    <message>
        <source>Customer since %@</source>
        <translation>Kunde seit %@</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Customers owe you</source>
        <translation>Kunden schulden Ihnen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Days until due. Sets the due date on new documents.</source>
        <translation>Tage bis zur Fälligkeit. Legt das Fälligkeitsdatum neuer Belege fest.</translation>
    </message>
    <message>
        <source>Default currency</source>
        <translation>Standardwährung</translation>
    </message>
    <message>
        <source>Default · %@</source>
        <translation>Standard · %@</translation>
    </message>
    <message>
        <source>Document language</source>
        <translation>Belegsprache</translation>
    </message>
    <message>
        <source>Edit tax code</source>
        <translation>Steuerschlüssel bearbeiten</translation>
    </message>
    <message>
        <source>Every digit is kept.</source>
        <translation>Jede Ziffer bleibt erhalten.</translation>
    </message>
    <message>
        <source>Everything after the opening balances can be changed again, by you and by agents. Close them again when you’re done.</source>
        <translation>Alles nach den Eröffnungssalden kann wieder geändert werden, von Ihnen und von Agenten. Schließen Sie die Bücher wieder ab, wenn Sie fertig sind.</translation>
    </message>
    <message>
        <source>Exempt [tax kind]</source>
        <translation>Steuerfrei</translation>
    </message>
    <message>
        <source>Exempt codes post nowhere</source>
        <translation>Steuerfreie Schlüssel buchen nirgendwohin</translation>
    </message>
    <message>
        <source>Exempt sales are listed on sales returns; nothing is owed on them.</source>
        <translation>Steuerfreie Umsätze erscheinen in der Umsatzsteuererklärung; darauf ist nichts geschuldet.</translation>
    </message>
    <message>
        <source>Has open balance</source>
        <translation>Mit offenem Saldo</translation>
    </message>
    <message>
        <source>Hidden from lists and pickers. Its history stays in the books.</source>
        <translation>Aus Listen und Auswahlen ausgeblendet. Der Verlauf bleibt in der Buchhaltung.</translation>
    </message>
    <message>
        <source>Holdings at market are at their %@ prices.</source>
        <translation>Zum Marktwert bewertete Positionen stehen auf ihren Kursen vom %@.</translation>
    </message>
    <message>
        <source>Invoiced this year</source>
        <translation>Dieses Jahr fakturiert</translation>
    </message>
    <message>
        <source>Invoices, payments and credits in the period, with what’s still open. Send it to chase payment.</source>
        <translation>Rechnungen, Zahlungen und Gutschriften im Zeitraum, mit dem, was noch offen ist. Senden Sie ihn, um an die Zahlung zu erinnern.</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Letzte Aktivität</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>New invoices for %@ start in %@ and %@, written %@. Each invoice can still be changed.</source>
        <translation>Neue Rechnungen für %@ beginnen in %@ und %@, geschrieben %@. Jede Rechnung kann noch geändert werden.</translation>
    </message>
    <message>
        <source>New tax code</source>
        <translation>Neuer Steuerschlüssel</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Kein Konto</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>Noch keine Kontakte</translation>
    </message>
    <message>
        <source>No email or phone yet</source>
        <translation>Noch keine E-Mail oder Telefonnummer</translation>
    </message>
    <message>
        <source>No return to file</source>
        <translation>Keine Erklärung abzugeben</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Not tracked</source>
        <translation>Nicht verfolgt</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be changed, by you or by any AI agent. Reports up to then become Final. No entry is posted and no money moves. Reopen undoes it.</source>
        <translation>Nichts an oder vor diesem Tag kann mehr geändert werden, weder von Ihnen noch von einem KI-Agenten. Berichte bis dahin werden endgültig. Es wird nichts gebucht und kein Geld bewegt. „Wiedereröffnen“ macht es rückgängig.</translation>
    </message>
    <message>
        <source>Open balance</source>
        <translation>Offener Saldo</translation>
    </message>
    <message>
        <source>Open: nothing is locked.</source>
        <translation>Offen: Nichts ist gesperrt.</translation>
    </message>
    <message>
        <source>Open: only the opening balances on %@ are locked.</source>
        <translation>Offen: Nur die Eröffnungssalden zum %@ sind gesperrt.</translation>
    </message>
    <message>
        <source>Optional. Printed as “Attn.” under their name on invoices.</source>
        <translation>Optional. Wird auf Rechnungen als „z. Hd.“ unter dem Namen gedruckt.</translation>
    </message>
    <message>
        <source>Over 90 days</source>
        <translation>Über 90 Tage</translation>
    </message>
    <message>
        <source>Owes you</source>
        <translation>Schuldet Ihnen</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF-Dokumente</translation>
    </message>
    <message>
        <source>Paper for this contact</source>
        <translation>Belege für diesen Kontakt</translation>
    </message>
    <message>
        <source>Payment made · %@</source>
        <translation>Zahlung geleistet · %@</translation>
    </message>
    <message>
        <source>Payment received · %@</source>
        <translation>Zahlung erhalten · %@</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Posts to</source>
        <translation>Bucht auf</translation>
    </message>
    <message>
        <source>Purchase [tax kind]</source>
        <translation>Einkauf</translation>
    </message>
    <message>
        <source>Refund paid · %@</source>
        <translation>Erstattung gezahlt · %@</translation>
    </message>
    <message>
        <source>Refund received · %@</source>
        <translation>Erstattung erhalten · %@</translation>
    </message>
    <message>
        <source>Reopen the books?</source>
        <translation>Bücher wiedereröffnen?</translation>
    </message>
    <message>
        <source>Return due</source>
        <translation>Erklärung fällig</translation>
    </message>
    <message>
        <source>Revalue investments</source>
        <translation>Geldanlagen neu bewerten</translation>
    </message>
    <message>
        <source>Sales [tax kind]</source>
        <translation>Verkauf</translation>
    </message>
    <message>
        <source>Search name, email, phone, tax ID</source>
        <translation>Name, E-Mail, Telefon, USt-IdNr. suchen</translation>
    </message>
    <message>
        <source>Show drafts</source>
        <translation>Entwürfe anzeigen</translation>
    </message>
    <message>
        <source>Statement %@ %@</source>
        <translation>Kontoauszug %@ %@</translation>
    </message>
    <message>
        <source>Statement %@ [customer]</source>
        <translation>Kontoauszug %@</translation>
    </message>
    <message>
        <source>Statement for %@</source>
        <translation>Kontoauszug für %@</translation>
    </message>
    <message>
        <source>Statement…</source>
        <translation>Kontoauszug…</translation>
    </message>
    <message>
        <source>The deadline (%@ each year) shows on your Calendar.</source>
        <translation>Die Frist (jedes Jahr am %@) erscheint in Ihrem Kalender.</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each month) shows on your Calendar.</source>
        <translation>Die Frist (der %@ nach jedem Monat) erscheint in Ihrem Kalender.</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each quarter) shows on your Calendar.</source>
        <translation>Die Frist (der %@ nach jedem Quartal) erscheint in Ihrem Kalender.</translation>
    </message>
    <message>
        <source>They still owe you %@.</source>
        <translation>Sie schulden Ihnen noch %@.</translation>
    </message>
    <message>
        <source>Try another tab or filter, or clear the search.</source>
        <translation>Versuchen Sie einen anderen Reiter oder Filter, oder leeren Sie die Suche.</translation>
    </message>
    <message>
        <source>Try another tab, search or filter.</source>
        <translation>Versuchen Sie einen anderen Reiter, eine andere Suche oder einen anderen Filter.</translation>
    </message>
    <message>
        <source>Use the rates that apply to your business. Tag invoice, bill or payroll lines with this code.</source>
        <translation>Verwenden Sie die Sätze, die für Ihr Unternehmen gelten. Markieren Sie Rechnungs-, Eingangsrechnungs- oder Lohnzeilen mit diesem Schlüssel.</translation>
    </message>
    <message>
        <source>Usual account</source>
        <translation>Übliches Konto</translation>
    </message>
    <message>
        <source>VAT-11</source>
        <translation>USt-19</translation>
    </message>
    <message>
        <source>Vendor since %@</source>
        <translation>Lieferant seit %@</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Lieferanten</translation>
    </message>
    <message>
        <source>Withholding [tax kind]</source>
        <translation>Quellensteuer</translation>
    </message>
    <message>
        <source>You owe vendors</source>
        <translation>Sie schulden Lieferanten</translation>
    </message>
    <message>
        <source>You still owe them %@.</source>
        <translation>Sie schulden ihnen noch %@.</translation>
    </message>
    <message>
        <source>change to book %@</source>
        <translation>Buchwertänderung %@</translation>
    </message>
    <message>
        <source>e.g. Acme Robotics</source>
        <translation>z. B. Acme Robotics</translation>
    </message>
    <message>
        <source>e.g. Dana Whitfield, Accounts payable</source>
        <translation>z. B. Dana Whitfield, Kreditorenbuchhaltung</translation>
    </message>
    <message>
        <source>e.g. Value added tax</source>
        <translation>z. B. Umsatzsteuer</translation>
    </message>
    <message>
        <source>this contact</source>
        <translation>diesen Kontakt</translation>
    </message>
    <message numerus="yes">
        <source>used on %ld lines</source>
        <translation>
            <numerusform>in %ld Zeile verwendet</numerusform>
            <numerusform>in %ld Zeilen verwendet</numerusform>
        </translation>
    </message>
    <message>
        <source>used on 1 line</source>
        <translation>in 1 Zeile verwendet</translation>
    </message>
    <message>
        <source>%@ · credit on %@</source>
        <translation>%@ · Gutschrift zu %@</translation>
    </message>
    <message>
        <source>Charges − payments</source>
        <translation>Belastungen − Zahlungen</translation>
    </message>
    <message>
        <source>Date · document</source>
        <translation>Datum · Beleg</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Anfangssaldo</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Kontoauszug</translation>
    </message>
    <message>
        <source>Still open</source>
        <translation>Noch offen</translation>
    </message>
    <message>
        <source>Assets equal liabilities plus equity</source>
        <translation>Aktiva entsprechen Fremdkapital plus Eigenkapital</translation>
    </message>
    <message>
        <source>Bought investments</source>
        <translation>Gekaufte Geldanlagen</translation>
    </message>
    <message>
        <source>Cash at the end</source>
        <translation>Liquide Mittel am Ende</translation>
    </message>
    <message>
        <source>Cash at the start</source>
        <translation>Liquide Mittel am Anfang</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Anschaffungskosten</translation>
    </message>
    <message>
        <source>Cost of revenue</source>
        <translation>Umsatzkosten</translation>
    </message>
    <message>
        <source>Credits and overpayments</source>
        <translation>Gutschriften und Überzahlungen</translation>
    </message>
    <message>
        <source>Credits from suppliers</source>
        <translation>Gutschriften von Lieferanten</translation>
    </message>
    <message>
        <source>Debits equal credits</source>
        <translation>Soll entspricht Haben</translation>
    </message>
    <message>
        <source>Earnings from earlier years</source>
        <translation>Gewinnvortrag</translation>
    </message>
    <message>
        <source>Earnings before the books start</source>
        <translation>Ergebnis vor Beginn der Buchhaltung</translation>
    </message>
    <message>
        <source>Financing activities</source>
        <translation>Finanzierungstätigkeit</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gewinn/Verlust</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>Bruttogewinn</translation>
    </message>
    <message>
        <source>Income · gross, tax withheld and net</source>
        <translation>Kapitalerträge · brutto, einbehaltene Steuer und netto</translation>
    </message>
    <message>
        <source>Investing activities</source>
        <translation>Investitionstätigkeit</translation>
    </message>
    <message>
        <source>Investments match your holdings</source>
        <translation>Die Geldanlagen stimmen mit Ihren Positionen überein</translation>
    </message>
    <message>
        <source>Less income reinvested · not cash</source>
        <translation>Abzüglich reinvestierter Erträge · nicht zahlungswirksam</translation>
    </message>
    <message>
        <source>Less realized gains · counted in investing</source>
        <translation>Abzüglich realisierter Gewinne/Verluste · in Investitionstätigkeit gezählt</translation>
    </message>
    <message>
        <source>Less unrealized gains · not cash</source>
        <translation>Abzüglich nicht realisierter Gewinne/Verluste · nicht zahlungswirksam</translation>
    </message>
    <message>
        <source>Matches the change in your bank balances</source>
        <translation>Stimmt mit der Veränderung Ihrer Bankguthaben überein</translation>
    </message>
    <message>
        <source>Net cash from financing activities</source>
        <translation>Mittelfluss aus Finanzierungstätigkeit</translation>
    </message>
    <message>
        <source>Net cash from investing activities</source>
        <translation>Mittelfluss aus Investitionstätigkeit</translation>
    </message>
    <message>
        <source>Net cash from operating activities</source>
        <translation>Mittelfluss aus laufender Geschäftstätigkeit</translation>
    </message>
    <message>
        <source>Net change in cash</source>
        <translation>Veränderung der liquiden Mittel</translation>
    </message>
    <message>
        <source>Net income, year to date</source>
        <translation>Ergebnis seit Jahresbeginn</translation>
    </message>
    <message>
        <source>No contact</source>
        <translation>Kein Kontakt</translation>
    </message>
    <message>
        <source>No income in this period</source>
        <translation>Keine Kapitalerträge in diesem Zeitraum</translation>
    </message>
    <message>
        <source>Nothing in this period</source>
        <translation>Nichts in diesem Zeitraum</translation>
    </message>
    <message>
        <source>Nothing sold in this period</source>
        <translation>Nichts verkauft in diesem Zeitraum</translation>
    </message>
    <message>
        <source>Operating activities</source>
        <translation>Laufende Geschäftstätigkeit</translation>
    </message>
    <message>
        <source>Operating expenses</source>
        <translation>Betriebsaufwand</translation>
    </message>
    <message>
        <source>Operating profit</source>
        <translation>Betriebsergebnis</translation>
    </message>
    <message>
        <source>Other income and expenses</source>
        <translation>Sonstige Erträge und Aufwendungen</translation>
    </message>
    <message>
        <source>Other income · investments</source>
        <translation>Sonstige Erträge · Geldanlagen</translation>
    </message>
    <message>
        <source>Proceeds</source>
        <translation>Erlös</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Realized gains and income</source>
        <translation>Realisierte Gewinne/Verluste und Kapitalerträge</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Umsatzerlöse</translation>
    </message>
    <message>
        <source>Sold %@</source>
        <translation>%@ verkauft</translation>
    </message>
    <message>
        <source>Sold investments</source>
        <translation>Verkaufte Geldanlagen</translation>
    </message>
    <message>
        <source>Total assets</source>
        <translation>Summe Aktiva</translation>
    </message>
    <message>
        <source>Total cost of revenue</source>
        <translation>Summe Umsatzkosten</translation>
    </message>
    <message>
        <source>Total equity</source>
        <translation>Summe Eigenkapital</translation>
    </message>
    <message>
        <source>Total from investments</source>
        <translation>Ergebnis aus Geldanlagen</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>Summe Erträge</translation>
    </message>
    <message>
        <source>Total liabilities</source>
        <translation>Summe Fremdkapital</translation>
    </message>
    <message>
        <source>Total liabilities &amp; equity</source>
        <translation>Summe Fremdkapital und Eigenkapital</translation>
    </message>
    <message>
        <source>Total operating expenses</source>
        <translation>Summe Betriebsaufwand</translation>
    </message>
    <message>
        <source>Total other income and expenses</source>
        <translation>Summe sonstige Erträge und Aufwendungen</translation>
    </message>
    <message>
        <source>Total owed to you</source>
        <translation>Summe Forderungen</translation>
    </message>
    <message>
        <source>Total realized gains</source>
        <translation>Summe realisierte Gewinne/Verluste</translation>
    </message>
    <message>
        <source>Total you owe</source>
        <translation>Summe Verbindlichkeiten gegenüber Lieferanten</translation>
    </message>
    <message>
        <source>Payables</source>
        <translation>Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Receivables</source>
        <translation>Forderungen</translation>
    </message>
    <message>
        <source>Cash [basis]</source>
        <translation>Ist-Prinzip</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Zeiträume</translation>
    </message>
    <message>
        <source>View [report menu]</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>%@ mo if all income stopped</source>
        <translation>%@ Mon., wenn alle Einnahmen ausbleiben</translation>
    </message>
    <message>
        <source>%@ months if you sold investments</source>
        <translation>%@ Monate, wenn Sie Geldanlagen verkaufen</translation>
    </message>
    <message>
        <source>%@ profit</source>
        <translation>Gewinn im %@</translation>
    </message>
    <message>
        <source>%@ unrealized</source>
        <translation>%@ nicht realisiert</translation>
    </message>
    <message>
        <source>%@ vs %@</source>
        <translation>%@ ggü. %@</translation>
    </message>
    <message>
        <source>%@ vs the 12 months before</source>
        <translation>%@ ggü. den 12 Monaten davor</translation>
    </message>
    <message>
        <source>%@ · %@ vs %@</source>
        <translation>%@ · %@ ggü. %@</translation>
    </message>
    <message>
        <source>%@ × %@</source>
        <translation>%@ × %@</translation>
    </message>
    <message>
        <source>%@%% margin</source>
        <translation>%@%% Marge</translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings</source>
        <translation>
            <numerusform>%ld Position</numerusform>
            <numerusform>%ld Positionen</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld done</source>
        <translation>%ld von %ld erledigt</translation>
    </message>
    <message>
        <source>ARR</source>
        <translation>Wiederkehrend pro Jahr</translation>
    </message>
    <message>
        <source>ARR %@</source>
        <translation>%@ pro Jahr</translation>
    </message>
    <message>
        <source>All-time %@</source>
        <translation>Gesamt %@</translation>
    </message>
    <message>
        <source>All-time revenue</source>
        <translation>Umsatz seit Beginn</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Im Rückstand</translation>
    </message>
    <message>
        <source>Breached</source>
        <translation>Überschritten</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Cash in vs out</source>
        <translation>Geldeingang vs. -ausgang</translation>
    </message>
    <message>
        <source>Cash ÷ average monthly costs, if all income stopped</source>
        <translation>Liquidität ÷ durchschnittliche Monatskosten, wenn alle Einnahmen ausbleiben</translation>
    </message>
    <message>
        <source>Click to see transactions</source>
        <translation>Klicken, um die Buchungen zu sehen</translation>
    </message>
    <message>
        <source>Continue setup</source>
        <translation>Einrichtung fortsetzen</translation>
    </message>
    <message>
        <source>Everything earned since day one</source>
        <translation>Alles, was seit dem ersten Tag verdient wurde</translation>
    </message>
    <message>
        <source>Finish setting up your books</source>
        <translation>Schließen Sie die Einrichtung Ihrer Buchhaltung ab</translation>
    </message>
    <message>
        <source>Fixed amount</source>
        <translation>Fester Betrag</translation>
    </message>
    <message numerus="yes">
        <source>From %ld recurring items</source>
        <translation>
            <numerusform>Aus %ld wiederkehrendem Posten</numerusform>
            <numerusform>Aus %ld wiederkehrenden Posten</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth needs 2 years of books</source>
        <translation>Wachstum braucht 2 Jahre Buchhaltung</translation>
    </message>
    <message>
        <source>Growth vs last year</source>
        <translation>Wachstum ggü. Vorjahr</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Gesund</translation>
    </message>
    <message>
        <source>Holdings at market value</source>
        <translation>Positionen zum Marktwert</translation>
    </message>
    <message>
        <source>Income over the past 12 months</source>
        <translation>Einnahmen der letzten 12 Monate</translation>
    </message>
    <message>
        <source>Last 12 months: %@</source>
        <translation>Letzte 12 Monate: %@</translation>
    </message>
    <message>
        <source>MRR</source>
        <translation>Wiederkehrend pro Monat</translation>
    </message>
    <message>
        <source>Met</source>
        <translation>Erreicht</translation>
    </message>
    <message>
        <source>Monthly income from recurring items</source>
        <translation>Monatliche Einnahmen aus wiederkehrenden Posten</translation>
    </message>
    <message>
        <source>Needs a month of costs</source>
        <translation>Braucht einen Monat mit Kosten</translation>
    </message>
    <message>
        <source>Needs a year of books</source>
        <translation>Braucht ein Jahr Buchhaltung</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Braucht Aufmerksamkeit</translation>
    </message>
    <message>
        <source>No targets yet. Set one in Goals, like %@ MRR by June.</source>
        <translation>Noch keine Ziele. Legen Sie eines unter Ziele an, etwa %@ wiederkehrend pro Monat bis Juni.</translation>
    </message>
    <message>
        <source>Not burning · %@ / mo</source>
        <translation>Kein Verbrauch · %@ / Mon.</translation>
    </message>
    <message>
        <source>On pace</source>
        <translation>Im Plan</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Alle öffnen</translation>
    </message>
    <message>
        <source>Operating cost</source>
        <translation>Betriebsaufwand</translation>
    </message>
    <message>
        <source>Plus cash, less debts</source>
        <translation>Plus Liquidität, abzüglich Schulden</translation>
    </message>
    <message>
        <source>Plus investments</source>
        <translation>Plus Geldanlagen</translation>
    </message>
    <message>
        <source>Profit (12 mo)</source>
        <translation>Gewinn (12 Mon.)</translation>
    </message>
    <message>
        <source>Profit · last 12 months</source>
        <translation>Gewinn · letzte 12 Monate</translation>
    </message>
    <message>
        <source>Reporting in %@</source>
        <translation>Berichte in %@</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
    <message>
        <source>Revenue %@</source>
        <translation>Umsatz %@</translation>
    </message>
    <message>
        <source>Revenue (12 mo)</source>
        <translation>Umsatz (12 Mon.)</translation>
    </message>
    <message>
        <source>Revenue less costs, past 12 months</source>
        <translation>Umsatz abzüglich Kosten, letzte 12 Monate</translation>
    </message>
    <message>
        <source>Revenue this month against the same month last year</source>
        <translation>Umsatz dieses Monats ggü. dem gleichen Monat im Vorjahr</translation>
    </message>
    <message>
        <source>Revenue · last 12 months</source>
        <translation>Umsatz · letzte 12 Monate</translation>
    </message>
    <message>
        <source>Runway</source>
        <translation>Reichweite</translation>
    </message>
    <message>
        <source>Set your own formula</source>
        <translation>Eigene Formel festlegen</translation>
    </message>
    <message>
        <source>Show in this tile</source>
        <translation>In dieser Kachel zeigen</translation>
    </message>
    <message>
        <source>Since %@</source>
        <translation>Seit %@</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>This month against a year ago</source>
        <translation>Dieser Monat ggü. vor einem Jahr</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>Liquidität gesamt</translation>
    </message>
    <message>
        <source>Where a straight line to the deadline would be today: %@</source>
        <translation>Wo eine gerade Linie bis zur Frist heute läge: %@</translation>
    </message>
    <message>
        <source>Your formula · click to change</source>
        <translation>Ihre Formel · zum Ändern klicken</translation>
    </message>
    <message>
        <source>by %@</source>
        <translation>bis %@</translation>
    </message>
    <message>
        <source>e.g. 3 × revenue, or 5 × ARR</source>
        <translation>z. B. 3 × Umsatz oder 5 × wiederkehrender Umsatz pro Jahr</translation>
    </message>
    <message>
        <source>plus investments</source>
        <translation>plus Geldanlagen</translation>
    </message>
    <message>
        <source>prices %@</source>
        <translation>Kurse %@</translation>
    </message>
    <message>
        <source>vs %@</source>
        <translation>ggü. %@</translation>
    </message>
    <message>
        <source>%@ is clear for %@.</source>
        <translation>%@ ist für %@ ausgeglichen.</translation>
    </message>
    <message>
        <source>%@ of cash · don’t spend this</source>
        <translation>%@ der Liquidität · nicht ausgeben</translation>
    </message>
    <message>
        <source>%@ of profit</source>
        <translation>%@ des Gewinns</translation>
    </message>
    <message>
        <source>%@ of profit · %@ shows a loss of %@ so far</source>
        <translation>%@ des Gewinns · %@ zeigt bisher einen Verlust von %@</translation>
    </message>
    <message>
        <source>%@ of profit · no profit yet this fiscal year</source>
        <translation>%@ des Gewinns · in diesem Geschäftsjahr noch kein Gewinn</translation>
    </message>
    <message>
        <source>%@ of profit · paid in %@: %@</source>
        <translation>%@ des Gewinns · bezahlt im %@: %@</translation>
    </message>
    <message>
        <source>%@ of profit, minus %@ paid</source>
        <translation>%@ des Gewinns, abzüglich %@ bezahlt</translation>
    </message>
    <message>
        <source>%@ shows %@: %@ was posted without a tax code</source>
        <translation>%@ zeigt %@: %@ wurde ohne Steuerschlüssel gebucht</translation>
    </message>
    <message>
        <source>%@ so far</source>
        <translation>%@ bisher</translation>
    </message>
    <message>
        <source>%@ · %@ had nothing to pay.</source>
        <translation>%@ · %@ hatte nichts zu zahlen.</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) went to %@ without a return, so it paid the oldest open return on that account: %@ · %@.</source>
        <translation>%@ · %@ · %@ (%@) ging ohne Steuererklärung auf %@ ein und hat daher die älteste offene Erklärung dieses Kontos bezahlt: %@ · %@.</translation>
    </message>
    <message numerus="yes">
        <source>%ld codes</source>
        <translation>
            <numerusform>%ld Schlüssel</numerusform>
            <numerusform>%ld Schlüssel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before it was due</source>
        <translation>
            <numerusform>%ld Tag vor der Fälligkeit</numerusform>
            <numerusform>%ld Tage vor der Fälligkeit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld periods had nothing to pay.</source>
        <translation>
            <numerusform>%ld Zeitraum hatte nichts zu zahlen.</numerusform>
            <numerusform>%ld Zeiträume hatten nichts zu zahlen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld returns · </source>
        <translation>
            <numerusform>%ld Erklärung · </numerusform>
            <numerusform>%ld Erklärungen · </numerusform>
        </translation>
    </message>
    <message>
        <source>A period with nothing charged or reclaimed shows here once it ends.</source>
        <translation>Ein Zeitraum ohne berechnete oder erstattete Steuer erscheint hier, sobald er endet.</translation>
    </message>
    <message>
        <source>Add sales tax, VAT or GST, tax on purchases, or withholding. Tag lines with them on invoices, bills and transactions.</source>
        <translation>Fügen Sie Verkaufssteuer, Umsatzsteuer oder GST, Vorsteuer oder Quellensteuer hinzu. Markieren Sie damit Zeilen auf Rechnungen, Eingangsrechnungen und Buchungen.</translation>
    </message>
    <message>
        <source>Add the sales tax, VAT or withholding you charge. Returns appear here as you record.</source>
        <translation>Fügen Sie die Verkaufssteuer, Umsatzsteuer oder Quellensteuer hinzu, die Sie berechnen. Erklärungen erscheinen hier, sobald Sie buchen.</translation>
    </message>
    <message>
        <source>Adds the tax to the card’s balance</source>
        <translation>Erhöht den Saldo der Karte um die Steuer</translation>
    </message>
    <message>
        <source>All of it</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Alle Jahre</translation>
    </message>
    <message>
        <source>Amount (%@)</source>
        <translation>Betrag (%@)</translation>
    </message>
    <message>
        <source>An estimate to plan cash, not tax advice. Paid in %@ starts again at %@ when the next fiscal year begins.</source>
        <translation>Eine Schätzung zur Liquiditätsplanung, keine Steuerberatung. „Bezahlt im %@“ beginnt wieder bei %@, wenn das nächste Geschäftsjahr anfängt.</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>Bank und Kasse</translation>
    </message>
    <message>
        <source>Booked as money the owner put in · %@</source>
        <translation>Gebucht als Einlage des Inhabers · %@</translation>
    </message>
    <message>
        <source>Change match…</source>
        <translation>Zuordnung ändern…</translation>
    </message>
    <message>
        <source>Changed since filing</source>
        <translation>Seit der Einreichung geändert</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Laufend</translation>
    </message>
    <message>
        <source>Collecting · the period ends %@</source>
        <translation>Laufend · der Zeitraum endet am %@</translation>
    </message>
    <message>
        <source>Couldn’t change the match</source>
        <translation>Die Zuordnung konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Couldn’t mark the return filed</source>
        <translation>Die Erklärung konnte nicht als eingereicht markiert werden</translation>
    </message>
    <message>
        <source>Couldn’t undo the filing</source>
        <translation>Die Einreichung konnte nicht rückgängig gemacht werden</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>Gedeckt</translation>
    </message>
    <message>
        <source>Covered · %@ paid is more than the %@ estimate</source>
        <translation>Gedeckt · %@ bezahlt ist mehr als die Schätzung von %@</translation>
    </message>
    <message numerus="yes">
        <source>Due in %ld days</source>
        <translation>
            <numerusform>Fällig in %ld Tag</numerusform>
            <numerusform>Fällig in %ld Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Due in 1 day</source>
        <translation>Fällig in 1 Tag</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>Exempt sales</source>
        <translation>Steuerfreie Umsätze</translation>
    </message>
    <message>
        <source>Export for accountant</source>
        <translation>Für die Steuerberatung exportieren</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>Eingereicht</translation>
    </message>
    <message>
        <source>Filed %@</source>
        <translation>Eingereicht %@</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since mean the tax office owes you %@. If they belong here, file a correction and record the refund when it comes.</source>
        <translation>Am %@ ohne Zahlbetrag eingereicht. Seitdem hinzugefügte Buchungen bedeuten, dass das Finanzamt Ihnen %@ schuldet. Wenn sie hierher gehören, reichen Sie eine Berichtigung ein und erfassen Sie die Erstattung, wenn sie eingeht.</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since put %@ into the period. If they belong here, file a correction with your tax office and pay it.</source>
        <translation>Am %@ ohne Zahlbetrag eingereicht. Seitdem hinzugefügte Buchungen bringen %@ in den Zeitraum. Wenn sie hierher gehören, reichen Sie beim Finanzamt eine Berichtigung ein und zahlen Sie den Betrag.</translation>
    </message>
    <message>
        <source>Filed %@ · not paid</source>
        <translation>Eingereicht %@ · nicht bezahlt</translation>
    </message>
    <message>
        <source>Filed %@ · nothing to pay</source>
        <translation>Eingereicht %@ · nichts zu zahlen</translation>
    </message>
    <message>
        <source>Filed is for returns sent with nothing paid yet, or nothing to pay.</source>
        <translation>„Eingereicht“ steht für Erklärungen, die ohne Zahlung oder mit nichts zu zahlen abgegeben wurden.</translation>
    </message>
    <message>
        <source>Filed on</source>
        <translation>Eingereicht am</translation>
    </message>
    <message>
        <source>Filed on %@</source>
        <translation>Eingereicht am %@</translation>
    </message>
    <message>
        <source>Filed · to pay</source>
        <translation>Eingereicht · zu zahlen</translation>
    </message>
    <message>
        <source>From lines tagged %@ and everything posted to %@.</source>
        <translation>Aus Zeilen mit %@ und allem, was auf %@ gebucht wurde.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>How it’s calculated</source>
        <translation>So wird gerechnet</translation>
    </message>
    <message>
        <source>How was it paid?</source>
        <translation>Wie wurde bezahlt?</translation>
    </message>
    <message>
        <source>Income tax isn’t a code: its rate lives on the Income tax reserve in Summary.</source>
        <translation>Einkommensteuer ist kein Schlüssel: Ihr Satz steht bei der Einkommensteuer-Rücklage unter Übersicht.</translation>
    </message>
    <message>
        <source>Income tax reserve</source>
        <translation>Einkommensteuer-Rücklage</translation>
    </message>
    <message>
        <source>Income tax · estimate</source>
        <translation>Einkommensteuer · Schätzung</translation>
    </message>
    <message>
        <source>It’s in History, paid.</source>
        <translation>Sie steht jetzt bezahlt im Verlauf.</translation>
    </message>
    <message>
        <source>It’s part paid now.</source>
        <translation>Sie ist jetzt teilweise bezahlt.</translation>
    </message>
    <message>
        <source>Kelvo works out tax from what you record. It isn’t tax advice: check returns with your accountant or tax office before you file.</source>
        <translation>Kelvo berechnet Steuern aus dem, was Sie buchen. Das ist keine Steuerberatung: Prüfen Sie Erklärungen vor der Abgabe mit Ihrer Steuerberatung oder Ihrem Finanzamt.</translation>
    </message>
    <message>
        <source>Mark as filed…</source>
        <translation>Als eingereicht markieren…</translation>
    </message>
    <message>
        <source>Mark correction filed</source>
        <translation>Berichtigung als eingereicht markieren</translation>
    </message>
    <message>
        <source>Mark correction filed…</source>
        <translation>Berichtigung als eingereicht markieren…</translation>
    </message>
    <message>
        <source>Mark it filed in History</source>
        <translation>Im Verlauf als eingereicht markieren</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>Zugeordnet</translation>
    </message>
    <message>
        <source>Matched automatically</source>
        <translation>Automatisch zugeordnet</translation>
    </message>
    <message>
        <source>Matches %@: %@ in the account.</source>
        <translation>Stimmt mit %@ überein: %@ auf dem Konto.</translation>
    </message>
    <message>
        <source>Net owed</source>
        <translation>Zahllast</translation>
    </message>
    <message>
        <source>Net owed now</source>
        <translation>Verbleibende Zahllast</translation>
    </message>
    <message>
        <source>Next due</source>
        <translation>Nächste Fälligkeit</translation>
    </message>
    <message>
        <source>Next [due date]</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>No bank entry is made. The tax account is cleared against the account you choose.</source>
        <translation>Es wird keine Bankbuchung erstellt. Das Steuerkonto wird gegen das gewählte Konto ausgeglichen.</translation>
    </message>
    <message>
        <source>No paid returns here</source>
        <translation>Hier sind keine bezahlten Erklärungen</translation>
    </message>
    <message>
        <source>No payment has gone to %@ since %@. Record it with Record payment, or pick Paid outside these books.</source>
        <translation>Seit %2$@ ist keine Zahlung auf %1$@ eingegangen. Erfassen Sie sie mit „Zahlung erfassen“ oder wählen Sie „Außerhalb dieser Buchhaltung bezahlt“.</translation>
    </message>
    <message>
        <source>No periods without tax here</source>
        <translation>Hier sind keine Zeiträume ohne Steuer</translation>
    </message>
    <message>
        <source>No returns are marked filed</source>
        <translation>Keine Erklärung ist als eingereicht markiert</translation>
    </message>
    <message>
        <source>No returns in this year</source>
        <translation>Keine Erklärungen in diesem Jahr</translation>
    </message>
    <message>
        <source>No returns yet</source>
        <translation>Noch keine Erklärungen</translation>
    </message>
    <message>
        <source>No tax codes yet</source>
        <translation>Noch keine Steuerschlüssel</translation>
    </message>
    <message>
        <source>No taxes set up yet</source>
        <translation>Noch keine Steuern eingerichtet</translation>
    </message>
    <message>
        <source>Not paid yet</source>
        <translation>Noch nicht bezahlt</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Hier ist noch nichts</translation>
    </message>
    <message>
        <source>Nothing to export yet: returns appear once a tax code is used.</source>
        <translation>Noch nichts zu exportieren: Erklärungen erscheinen, sobald ein Steuerschlüssel verwendet wird.</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Nichts zu zahlen</translation>
    </message>
    <message>
        <source>Nothing to pay · not marked filed</source>
        <translation>Nichts zu zahlen · nicht als eingereicht markiert</translation>
    </message>
    <message>
        <source>Nothing to set aside</source>
        <translation>Nichts zurückzulegen</translation>
    </message>
    <message>
        <source>Nothing to set aside · %@ shows a loss of %@ so far</source>
        <translation>Nichts zurückzulegen · %@ zeigt bisher einen Verlust von %@</translation>
    </message>
    <message>
        <source>Nothing to set aside · no profit yet this fiscal year</source>
        <translation>Nichts zurückzulegen · in diesem Geschäftsjahr noch kein Gewinn</translation>
    </message>
    <message>
        <source>Nothing was charged or reclaimed in this period, so it is filed as a nil return. Nothing is posted.</source>
        <translation>In diesem Zeitraum wurde nichts berechnet oder erstattet, daher wird er als Nullmeldung eingereicht. Es wird nichts gebucht.</translation>
    </message>
    <message>
        <source>Open entry</source>
        <translation>Buchung öffnen</translation>
    </message>
    <message>
        <source>Open payment entry</source>
        <translation>Zahlungsbuchung öffnen</translation>
    </message>
    <message>
        <source>Open the reserve</source>
        <translation>Rücklage öffnen</translation>
    </message>
    <message>
        <source>Owed</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Owed back now</source>
        <translation>Jetzt zurückzuerhalten</translation>
    </message>
    <message>
        <source>Owed back to you</source>
        <translation>Erstattung</translation>
    </message>
    <message>
        <source>Owed now</source>
        <translation>Jetzt fällig</translation>
    </message>
    <message>
        <source>Paid %@.</source>
        <translation>Bezahlt am %@.</translation>
    </message>
    <message>
        <source>Paid (matched automatically)</source>
        <translation>Bezahlt (automatisch zugeordnet)</translation>
    </message>
    <message>
        <source>Paid and filed returns move to History. Last paid: %@ · %@ on %@.</source>
        <translation>Bezahlte und eingereichte Erklärungen kommen in den Verlauf. Zuletzt bezahlt: %@ · %@ am %@.</translation>
    </message>
    <message>
        <source>Paid in %@</source>
        <translation>Bezahlt im %@</translation>
    </message>
    <message>
        <source>Paid in %@ (%@)</source>
        <translation>Bezahlt im %@ (%@)</translation>
    </message>
    <message>
        <source>Paid outside these books</source>
        <translation>Außerhalb dieser Buchhaltung bezahlt</translation>
    </message>
    <message>
        <source>Paid personally by an owner</source>
        <translation>Persönlich von einem Inhaber bezahlt</translation>
    </message>
    <message>
        <source>Payments withheld on</source>
        <translation>Einbehalten auf Zahlungen von</translation>
    </message>
    <message>
        <source>Period ended</source>
        <translation>Zeitraum beendet</translation>
    </message>
    <message>
        <source>Period ends</source>
        <translation>Zeitraum endet</translation>
    </message>
    <message>
        <source>Pick another year, or show all years.</source>
        <translation>Wählen Sie ein anderes Jahr oder zeigen Sie alle Jahre.</translation>
    </message>
    <message>
        <source>Pick the entry that paid it.</source>
        <translation>Wählen Sie die Buchung, mit der bezahlt wurde.</translation>
    </message>
    <message>
        <source>Posts nowhere</source>
        <translation>Bucht nirgendwohin</translation>
    </message>
    <message>
        <source>Posts to %@</source>
        <translation>Bucht auf %@</translation>
    </message>
    <message>
        <source>Prepared %@ from the books. The line-by-line detail is in the CSV file with the same name.</source>
        <translation>Am %@ aus der Buchhaltung erstellt. Die Einzelheiten Zeile für Zeile stehen in der CSV-Datei mit demselben Namen.</translation>
    </message>
    <message>
        <source>Profit this fiscal year</source>
        <translation>Gewinn in diesem Geschäftsjahr</translation>
    </message>
    <message>
        <source>Q%ld %@</source>
        <translation>Q%ld %@</translation>
    </message>
    <message>
        <source>Rates are what you set in Tax codes.</source>
        <translation>Die Sätze sind die, die Sie unter Steuerschlüssel festlegen.</translation>
    </message>
    <message>
        <source>Ready to pay</source>
        <translation>Zahlungsbereit</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Erhalten</translation>
    </message>
    <message>
        <source>Received %@</source>
        <translation>Erhalten %@</translation>
    </message>
    <message>
        <source>Received so far</source>
        <translation>Bisher erhalten</translation>
    </message>
    <message>
        <source>Refunded</source>
        <translation>Erstattet</translation>
    </message>
    <message>
        <source>Returns move here once they are paid in full.</source>
        <translation>Erklärungen kommen hierher, sobald sie vollständig bezahlt sind.</translation>
    </message>
    <message>
        <source>Returns you pay or mark as filed move here, with periods that had nothing to pay.</source>
        <translation>Erklärungen, die Sie bezahlen oder als eingereicht markieren, kommen hierher, dazu Zeiträume ohne Zahlbetrag.</translation>
    </message>
    <message>
        <source>Same amount</source>
        <translation>Gleicher Betrag</translation>
    </message>
    <message>
        <source>See them in History</source>
        <translation>Im Verlauf ansehen</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>Zurücklegen</translation>
    </message>
    <message>
        <source>Someone else paid</source>
        <translation>Jemand anderes hat bezahlt</translation>
    </message>
    <message>
        <source>Stays in To pay until you record the payment.</source>
        <translation>Bleibt unter „Zu zahlen“, bis Sie die Zahlung erfassen.</translation>
    </message>
    <message>
        <source>Still owed back</source>
        <translation>Noch zurückzuerhalten</translation>
    </message>
    <message>
        <source>Still owed back after this</source>
        <translation>Danach noch zurückzuerhalten</translation>
    </message>
    <message>
        <source>Still to pay</source>
        <translation>Noch zu zahlen</translation>
    </message>
    <message>
        <source>Still to set aside</source>
        <translation>Noch zurückzulegen</translation>
    </message>
    <message>
        <source>Tax account: %@. Codes: %@.</source>
        <translation>Steuerkonto: %@. Schlüssel: %@.</translation>
    </message>
    <message>
        <source>Tax codes</source>
        <translation>Steuerschlüssel</translation>
    </message>
    <message>
        <source>Tax collected</source>
        <translation>Vereinnahmte Steuer</translation>
    </message>
    <message>
        <source>Tax on a loss</source>
        <translation>Steuer auf einen Verlust</translation>
    </message>
    <message>
        <source>Tax paid on purchases</source>
        <translation>Gezahlte Vorsteuer</translation>
    </message>
    <message>
        <source>Taxable purchases</source>
        <translation>Steuerpflichtige Einkäufe</translation>
    </message>
    <message>
        <source>Taxable sales</source>
        <translation>Steuerpflichtige Umsätze</translation>
    </message>
    <message>
        <source>That’s more than the tax office owes you on this return.</source>
        <translation>Das ist mehr, als Ihnen das Finanzamt für diese Erklärung schuldet.</translation>
    </message>
    <message>
        <source>That’s more than this return owes. The rest stays as a credit on %@.</source>
        <translation>Das ist mehr, als diese Erklärung schuldet. Der Rest bleibt als Guthaben auf %@.</translation>
    </message>
    <message>
        <source>The income tax settings changed meanwhile</source>
        <translation>Die Einkommensteuer-Einstellungen wurden inzwischen geändert</translation>
    </message>
    <message>
        <source>The payment is already in my books</source>
        <translation>Die Zahlung ist bereits in meiner Buchhaltung</translation>
    </message>
    <message>
        <source>The payment reminder for %@ is on your Calendar.</source>
        <translation>Die Zahlungserinnerung für den %@ steht in Ihrem Kalender.</translation>
    </message>
    <message>
        <source>The rate or the amount paid was changed elsewhere after this panel opened. Save yours over it?</source>
        <translation>Der Satz oder der bezahlte Betrag wurde anderswo geändert, nachdem diese Ansicht geöffnet wurde. Ihre Werte darüber sichern?</translation>
    </message>
    <message>
        <source>This payment reached %@ without a return, so Kelvo applied it to the oldest open return on that account.</source>
        <translation>Diese Zahlung ging ohne Erklärung auf %@ ein, daher hat Kelvo sie der ältesten offenen Erklärung dieses Kontos zugeordnet.</translation>
    </message>
    <message>
        <source>Undo filing</source>
        <translation>Einreichung rückgängig machen</translation>
    </message>
    <message>
        <source>Your rate (%)</source>
        <translation>Ihr Satz (%)</translation>
    </message>
    <message>
        <source>all back</source>
        <translation>alles zurück</translation>
    </message>
    <message>
        <source>due [date]</source>
        <translation>fällig</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>filed %@ with %@</source>
        <translation>eingereicht %@ mit %@</translation>
    </message>
    <message>
        <source>filed [date]</source>
        <translation>eingereicht</translation>
    </message>
    <message>
        <source>in part</source>
        <translation>teilweise</translation>
    </message>
    <message>
        <source>late</source>
        <translation>verspätet</translation>
    </message>
    <message>
        <source>left of %@</source>
        <translation>übrig von %@</translation>
    </message>
    <message>
        <source>met</source>
        <translation>eingehalten</translation>
    </message>
    <message>
        <source>no deadline tracked</source>
        <translation>noch kein Termin erfasst</translation>
    </message>
    <message>
        <source>no return</source>
        <translation>keine Erklärung</translation>
    </message>
    <message>
        <source>not marked filed</source>
        <translation>nicht als eingereicht markiert</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>nichts fällig</translation>
    </message>
    <message>
        <source>nothing else due yet</source>
        <translation>sonst noch nichts fällig</translation>
    </message>
    <message>
        <source>on the day it was due</source>
        <translation>am Fälligkeitstag</translation>
    </message>
    <message>
        <source>paid [date]</source>
        <translation>bezahlt</translation>
    </message>
    <message>
        <source>paid before these books</source>
        <translation>vor dieser Buchhaltung bezahlt</translation>
    </message>
    <message>
        <source>received</source>
        <translation>erhalten</translation>
    </message>
    <message>
        <source>return monthly, due the %@ after the month</source>
        <translation>Erklärung monatlich, fällig am %@ nach dem Monat</translation>
    </message>
    <message>
        <source>return quarterly, due the %@ after the quarter</source>
        <translation>Erklärung vierteljährlich, fällig am %@ nach dem Quartal</translation>
    </message>
    <message>
        <source>return yearly, due %@</source>
        <translation>Erklärung jährlich, fällig am %@</translation>
    </message>
    <message>
        <source>so far</source>
        <translation>bisher</translation>
    </message>
    <message>
        <source>was due</source>
        <translation>war fällig</translation>
    </message>
    <message>
        <source>was due %@</source>
        <translation>war fällig %@</translation>
    </message>
    <message>
        <source>your rate · %@</source>
        <translation>Ihr Satz · %@</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>%@ is in a closed period (closed through %@). Ask for a date after it, or reopen the period in Settings.</source>
        <translation>%@ liegt in einem abgeschlossenen Zeitraum (abgeschlossen bis %@). Bitten Sie um ein späteres Datum oder öffnen Sie den Zeitraum in den Einstellungen wieder.</translation>
    </message>
    <message>
        <source>%@ is off for %@ in Settings → AI agents, in every chat mode.</source>
        <translation>%@ ist für %@ unter Einstellungen → KI-Agenten ausgeschaltet, in jedem Chat-Modus.</translation>
    </message>
    <message>
        <source>%@ may handle bookkeeping differently from larger models. Check what it changes; everything can be undone in Activity.</source>
        <translation>%@ geht mit der Buchhaltung womöglich anders um als größere Modelle. Prüfen Sie, was es ändert; alles lässt sich unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>%@: read only</source>
        <translation>%@: nur lesen</translation>
    </message>
    <message>
        <source>%@’s monthly limit reached</source>
        <translation>Monatslimit von %@ erreicht</translation>
    </message>
    <message numerus="yes">
        <source>%ld d late</source>
        <translation>
            <numerusform>%ld T. überfällig</numerusform>
            <numerusform>%ld T. überfällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld failed</source>
        <translation>
            <numerusform>%ld fehlgeschlagen</numerusform>
            <numerusform>%ld fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more entries posted in this reply</source>
        <translation>
            <numerusform>%ld weitere Buchung in dieser Antwort gebucht</numerusform>
            <numerusform>%ld weitere Buchungen in dieser Antwort gebucht</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown · oldest first</source>
        <translation>%ld von %ld angezeigt · älteste zuerst</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more lines</source>
        <translation>
            <numerusform>+%ld weitere Zeile</numerusform>
            <numerusform>+%ld weitere Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Acts within Settings → AI agents · undo in Activity</source>
        <translation>Handelt im Rahmen von Einstellungen → KI-Agenten · rückgängig unter Aktivität</translation>
    </message>
    <message>
        <source>Acts within what Settings → AI agents allows. Every change can be undone in Activity.</source>
        <translation>Handelt im Rahmen dessen, was Einstellungen → KI-Agenten erlaubt. Jede Änderung lässt sich unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>Add or manage models…</source>
        <translation>Modelle hinzufügen oder verwalten…</translation>
    </message>
    <message>
        <source>App and model</source>
        <translation>App und Modell</translation>
    </message>
    <message>
        <source>Applies to this chat. Other AI apps connected to these books follow Settings only.</source>
        <translation>Gilt für diesen Chat. Andere mit dieser Buchhaltung verbundene KI-Apps folgen nur den Einstellungen.</translation>
    </message>
    <message>
        <source>Approved by you at %@</source>
        <translation>Von Ihnen um %@ freigegeben</translation>
    </message>
    <message>
        <source>Approved · %@</source>
        <translation>Freigegeben · %@</translation>
    </message>
    <message>
        <source>Approved · bill entered</source>
        <translation>Freigegeben · Eingangsrechnung erfasst</translation>
    </message>
    <message>
        <source>Approved · entry posted</source>
        <translation>Freigegeben · Buchung gebucht</translation>
    </message>
    <message>
        <source>Approved · invoice issued</source>
        <translation>Freigegeben · Rechnung ausgestellt</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>Eine Rückfrage stellen…</translation>
    </message>
    <message>
        <source>Ask about your books… type @ to mention an account or contact</source>
        <translation>Fragen Sie zu Ihrer Buchhaltung… @ erwähnt ein Konto oder einen Kontakt</translation>
    </message>
    <message>
        <source>Ask anything about %@</source>
        <translation>Fragen Sie alles zu %@</translation>
    </message>
    <message>
        <source>Ask only</source>
        <translation>Nur fragen</translation>
    </message>
    <message>
        <source>Asks first, in every mode: %@</source>
        <translation>Fragt zuerst, in jedem Modus: %@</translation>
    </message>
    <message>
        <source>Attach a file: a receipt, an invoice PDF or a bank statement</source>
        <translation>Datei anhängen: ein Beleg, eine Rechnung als PDF oder ein Kontoauszug</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>Dateien anhängen</translation>
    </message>
    <message>
        <source>Attached a file</source>
        <translation>Datei angehängt</translation>
    </message>
    <message>
        <source>Attaching a file</source>
        <translation>Datei wird angehängt</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Bill entered</source>
        <translation>Eingangsrechnung erfasst</translation>
    </message>
    <message>
        <source>Can’t undo: %@</source>
        <translation>Rückgängig nicht möglich: %@</translation>
    </message>
    <message>
        <source>Changes it made before you stopped stay.</source>
        <translation>Änderungen, die es vor dem Anhalten gemacht hat, bleiben.</translation>
    </message>
    <message>
        <source>Chat mode</source>
        <translation>Chat-Modus</translation>
    </message>
    <message>
        <source>Chats you have here are kept for these books.</source>
        <translation>Ihre Chats hier werden für diese Buchhaltung aufbewahrt.</translation>
    </message>
    <message>
        <source>Checked goals and budgets</source>
        <translation>Ziele und Budgets geprüft</translation>
    </message>
    <message>
        <source>Checked recent changes</source>
        <translation>Letzte Änderungen geprüft</translation>
    </message>
    <message>
        <source>Checked tax</source>
        <translation>Steuer geprüft</translation>
    </message>
    <message>
        <source>Checked what’s coming up</source>
        <translation>Anstehendes geprüft</translation>
    </message>
    <message>
        <source>Checking goals and budgets</source>
        <translation>Ziele und Budgets werden geprüft</translation>
    </message>
    <message>
        <source>Checking recent changes</source>
        <translation>Letzte Änderungen werden geprüft</translation>
    </message>
    <message>
        <source>Checking tax</source>
        <translation>Steuer wird geprüft</translation>
    </message>
    <message>
        <source>Checking what’s coming up</source>
        <translation>Anstehendes wird geprüft</translation>
    </message>
    <message>
        <source>Choose a model below, or add one in Settings → AI agents.</source>
        <translation>Wählen Sie unten ein Modell oder fügen Sie eines unter Einstellungen → KI-Agenten hinzu.</translation>
    </message>
    <message>
        <source>Close (Ctrl+J)</source>
        <translation>Schließen (Strg+J)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <translation>Als CSV kopieren</translation>
    </message>
    <message>
        <source>Couldn’t approve · nothing changed</source>
        <translation>Freigabe nicht möglich · nichts geändert</translation>
    </message>
    <message>
        <source>Couldn’t finish: %@</source>
        <translation>Nicht abgeschlossen: %@</translation>
    </message>
    <message>
        <source>Couldn’t make the change · nothing changed</source>
        <translation>Änderung nicht möglich · nichts geändert</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice · nothing changed</source>
        <translation>Rechnung nicht möglich · nichts geändert</translation>
    </message>
    <message>
        <source>Couldn’t post · nothing changed</source>
        <translation>Buchen nicht möglich · nichts geändert</translation>
    </message>
    <message>
        <source>Couldn’t record the trade</source>
        <translation>Transaktion konnte nicht erfasst werden</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the AI is told</source>
        <translation>Von Ihnen um %@ abgelehnt · die KI weiß Bescheid</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the draft was deleted</source>
        <translation>Von Ihnen um %@ abgelehnt · der Entwurf wurde gelöscht</translation>
    </message>
    <message>
        <source>Declined · nothing changed</source>
        <translation>Abgelehnt · nichts geändert</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Chat löschen</translation>
    </message>
    <message>
        <source>Draft %@</source>
        <translation>Entwurf %@</translation>
    </message>
    <message>
        <source>Draft bill</source>
        <translation>Entwurf Eingangsrechnung</translation>
    </message>
    <message>
        <source>Draft entry</source>
        <translation>Buchungsentwurf</translation>
    </message>
    <message>
        <source>Draft invoice</source>
        <translation>Rechnungsentwurf</translation>
    </message>
    <message>
        <source>Draft reminders</source>
        <translation>Erinnerungen entwerfen</translation>
    </message>
    <message>
        <source>Draft short payment reminders for the overdue invoices, oldest first.</source>
        <translation>Entwirf kurze Zahlungserinnerungen für die überfälligen Rechnungen, älteste zuerst.</translation>
    </message>
    <message>
        <source>Drafted an entry</source>
        <translation>Buchung entworfen</translation>
    </message>
    <message>
        <source>Drafted an invoice or bill</source>
        <translation>Rechnung oder Eingangsrechnung entworfen</translation>
    </message>
    <message>
        <source>Drafting an entry</source>
        <translation>Buchung wird entworfen</translation>
    </message>
    <message>
        <source>Drafting an invoice or bill</source>
        <translation>Rechnung oder Eingangsrechnung wird entworfen</translation>
    </message>
    <message>
        <source>Due %@</source>
        <translation>Fällig %@</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Earlier chats</source>
        <translation>Frühere Chats</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Aufwand</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>Buchung gebucht</translation>
    </message>
    <message>
        <source>Esc stops · the reply so far is kept</source>
        <translation>Esc hält an · die bisherige Antwort bleibt</translation>
    </message>
    <message>
        <source>Every change waits for your Approve</source>
        <translation>Jede Änderung wartet auf Ihre Freigabe</translation>
    </message>
    <message>
        <source>Every change waits in the chat for Approve or Decline.</source>
        <translation>Jede Änderung wartet im Chat auf Freigeben oder Ablehnen.</translation>
    </message>
    <message>
        <source>Export the profit and loss from %@ to %@ as a PDF.</source>
        <translation>Exportiere die Gewinn- und Verlustrechnung von %@ bis %@ als PDF.</translation>
    </message>
    <message>
        <source>For %@</source>
        <translation>Für %@</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Higher effort thinks longer and uses more of your limit.</source>
        <translation>Höherer Aufwand denkt länger nach und verbraucht mehr von Ihrem Limit.</translation>
    </message>
    <message>
        <source>Imported a statement</source>
        <translation>Auszug importiert</translation>
    </message>
    <message>
        <source>Importing a statement</source>
        <translation>Auszug wird importiert</translation>
    </message>
    <message>
        <source>Invoice issued</source>
        <translation>Rechnung ausgestellt</translation>
    </message>
    <message>
        <source>Issued %@</source>
        <translation>Ausgestellt %@</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>Zum Neuesten</translation>
    </message>
    <message>
        <source>Jump to latest · writing</source>
        <translation>Zum Neuesten · schreibt</translation>
    </message>
    <message numerus="yes">
        <source>Kept %ld days on this computer · change in Settings</source>
        <translation>
            <numerusform>%ld Tag auf diesem Computer aufbewahrt · in den Einstellungen änderbar</numerusform>
            <numerusform>%ld Tage auf diesem Computer aufbewahrt · in den Einstellungen änderbar</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer until you clear them</source>
        <translation>Auf diesem Computer aufbewahrt, bis Sie sie löschen</translation>
    </message>
    <message>
        <source>Look at the attached files.</source>
        <translation>Lies die angehängten Dateien.</translation>
    </message>
    <message>
        <source>Looked at accounts</source>
        <translation>Konten angesehen</translation>
    </message>
    <message>
        <source>Looked at contacts</source>
        <translation>Kontakte angesehen</translation>
    </message>
    <message>
        <source>Looked at invoices and bills</source>
        <translation>Rechnungen und Eingangsrechnungen angesehen</translation>
    </message>
    <message>
        <source>Looking at accounts</source>
        <translation>Konten werden angesehen</translation>
    </message>
    <message>
        <source>Looking at contacts</source>
        <translation>Kontakte werden angesehen</translation>
    </message>
    <message>
        <source>Looking at invoices and bills</source>
        <translation>Rechnungen und Eingangsrechnungen werden angesehen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Made a PDF</source>
        <translation>PDF erstellt</translation>
    </message>
    <message>
        <source>Made an invoice for the sale</source>
        <translation>Rechnung für den Verkauf erstellt</translation>
    </message>
    <message>
        <source>Make an invoice</source>
        <translation>Rechnung erstellen</translation>
    </message>
    <message>
        <source>Make an invoice for the sale %@ that replaces it, so the income counts once.</source>
        <translation>Erstelle für den Verkauf %@ eine Rechnung, die ihn ersetzt, damit die Einnahme nur einmal zählt.</translation>
    </message>
    <message>
        <source>Making a PDF</source>
        <translation>PDF wird erstellt</translation>
    </message>
    <message>
        <source>Making an invoice for the sale</source>
        <translation>Rechnung für den Verkauf wird erstellt</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Mention an account or contact</source>
        <translation>Ein Konto oder einen Kontakt erwähnen</translation>
    </message>
    <message>
        <source>Model name, e.g. gpt-5-codex</source>
        <translation>Modellname, z. B. gpt-5-codex</translation>
    </message>
    <message>
        <source>Needs permission</source>
        <translation>Braucht Freigabe</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>Neuer Chat</translation>
    </message>
    <message>
        <source>No bill is overdue now.</source>
        <translation>Derzeit ist keine Eingangsrechnung überfällig.</translation>
    </message>
    <message>
        <source>No chat matches.</source>
        <translation>Kein Chat passt.</translation>
    </message>
    <message>
        <source>No longer available</source>
        <translation>Nicht mehr verfügbar</translation>
    </message>
    <message>
        <source>No longer waiting</source>
        <translation>Wartet nicht mehr</translation>
    </message>
    <message>
        <source>No matching account or contact</source>
        <translation>Kein passendes Konto und kein passender Kontakt</translation>
    </message>
    <message>
        <source>Not available for the same reason.</source>
        <translation>Aus demselben Grund nicht verfügbar.</translation>
    </message>
    <message>
        <source>Not available: Settings → AI agents lets %@ read only.</source>
        <translation>Nicht verfügbar: Einstellungen → KI-Agenten erlaubt %@ nur das Lesen.</translation>
    </message>
    <message>
        <source>Nothing is overdue now.</source>
        <translation>Derzeit ist nichts überfällig.</translation>
    </message>
    <message>
        <source>Nothing was sent, and nothing in your books changed.</source>
        <translation>Nichts wurde gesendet, und an Ihrer Buchhaltung hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>Off, in every mode: %@</source>
        <translation>Aus, in jedem Modus: %@</translation>
    </message>
    <message>
        <source>Off: none</source>
        <translation>Aus: nichts</translation>
    </message>
    <message>
        <source>Open AI agents settings</source>
        <translation>KI-Agenten-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Open AI agents settings…</source>
        <translation>KI-Agenten-Einstellungen öffnen…</translation>
    </message>
    <message>
        <source>Open in Bills</source>
        <translation>In Eingangsrechnungen öffnen</translation>
    </message>
    <message>
        <source>Open in Invoices</source>
        <translation>In Rechnungen öffnen</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <source>Overdue bills</source>
        <translation>Überfällige Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Overdue invoices</source>
        <translation>Überfällige Rechnungen</translation>
    </message>
    <message>
        <source>Raise the limit</source>
        <translation>Limit erhöhen</translation>
    </message>
    <message>
        <source>Ran a report</source>
        <translation>Bericht ausgeführt</translation>
    </message>
    <message>
        <source>Read a ledger</source>
        <translation>Kontoblatt gelesen</translation>
    </message>
    <message>
        <source>Read key figures</source>
        <translation>Kennzahlen gelesen</translation>
    </message>
    <message>
        <source>Read profit and loss</source>
        <translation>Gewinn- und Verlustrechnung gelesen</translation>
    </message>
    <message>
        <source>Read the balance sheet</source>
        <translation>Bilanz gelesen</translation>
    </message>
    <message>
        <source>Read the forecast</source>
        <translation>Prognose gelesen</translation>
    </message>
    <message>
        <source>Read the guide</source>
        <translation>Anleitung gelesen</translation>
    </message>
    <message>
        <source>Read the overview</source>
        <translation>Übersicht gelesen</translation>
    </message>
    <message>
        <source>Reading a ledger</source>
        <translation>Kontoblatt wird gelesen</translation>
    </message>
    <message>
        <source>Reading key figures</source>
        <translation>Kennzahlen werden gelesen</translation>
    </message>
    <message>
        <source>Reading profit and loss</source>
        <translation>Gewinn- und Verlustrechnung wird gelesen</translation>
    </message>
    <message>
        <source>Reading the balance sheet</source>
        <translation>Bilanz wird gelesen</translation>
    </message>
    <message>
        <source>Reading the forecast</source>
        <translation>Prognose wird gelesen</translation>
    </message>
    <message>
        <source>Reading the guide</source>
        <translation>Anleitung wird gelesen</translation>
    </message>
    <message>
        <source>Reading the overview</source>
        <translation>Übersicht wird gelesen</translation>
    </message>
    <message>
        <source>Reads and answers. Nothing in the books can change.</source>
        <translation>Liest und antwortet. An der Buchhaltung kann sich nichts ändern.</translation>
    </message>
    <message>
        <source>Reads only · nothing in the books can change</source>
        <translation>Liest nur · an der Buchhaltung kann sich nichts ändern</translation>
    </message>
    <message>
        <source>Recorded a payment</source>
        <translation>Zahlung erfasst</translation>
    </message>
    <message>
        <source>Recorded a trade</source>
        <translation>Transaktion erfasst</translation>
    </message>
    <message>
        <source>Recorded transactions</source>
        <translation>Buchungen erfasst</translation>
    </message>
    <message>
        <source>Recording a payment</source>
        <translation>Zahlung wird erfasst</translation>
    </message>
    <message>
        <source>Recording a trade</source>
        <translation>Transaktion wird erfasst</translation>
    </message>
    <message>
        <source>Recording transactions</source>
        <translation>Buchungen werden erfasst</translation>
    </message>
    <message>
        <source>Remove what changed first, or decline.</source>
        <translation>Entfernen Sie zuerst, was sich geändert hat, oder lehnen Sie ab.</translation>
    </message>
    <message>
        <source>Replaced by invoice %@, so the income counts once</source>
        <translation>Durch Rechnung %@ ersetzt, damit die Einnahme nur einmal zählt</translation>
    </message>
    <message>
        <source>Replaces %@, now voided, so the income counts once</source>
        <translation>Ersetzt %@, jetzt storniert, damit die Einnahme nur einmal zählt</translation>
    </message>
    <message>
        <source>Resets %@</source>
        <translation>Wird am %@ zurückgesetzt</translation>
    </message>
    <message>
        <source>Results vary by model: larger ones are more careful with your books.</source>
        <translation>Die Ergebnisse hängen vom Modell ab: größere gehen sorgfältiger mit Ihrer Buchhaltung um.</translation>
    </message>
    <message>
        <source>Running a report</source>
        <translation>Bericht wird ausgeführt</translation>
    </message>
    <message>
        <source>Runs %@ on this computer with your own sign-in, connected to these books over MCP.</source>
        <translation>Führt %@ auf diesem Computer mit Ihrer eigenen Anmeldung aus, über MCP mit dieser Buchhaltung verbunden.</translation>
    </message>
    <message>
        <source>Runs %@ on this computer. Nothing leaves it.</source>
        <translation>Führt %@ auf diesem Computer aus. Nichts verlässt ihn.</translation>
    </message>
    <message>
        <source>Sale recorded</source>
        <translation>Verkauf erfasst</translation>
    </message>
    <message>
        <source>Saved a contact</source>
        <translation>Kontakt gesichert</translation>
    </message>
    <message>
        <source>Saving a contact</source>
        <translation>Kontakt wird gesichert</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>Chats durchsuchen</translation>
    </message>
    <message>
        <source>Searched entries</source>
        <translation>Buchungen durchsucht</translation>
    </message>
    <message>
        <source>Searching entries</source>
        <translation>Buchungen werden durchsucht</translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>Aktivität ansehen</translation>
    </message>
    <message>
        <source>Sees: %@ · %@</source>
        <translation>Sieht: %@ · %@</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Set by Settings → AI agents · read only</source>
        <translation>Festgelegt in Einstellungen → KI-Agenten · nur lesen</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>Anhalten (Esc)</translation>
    </message>
    <message>
        <source>Stopped by you.</source>
        <translation>Von Ihnen angehalten.</translation>
    </message>
    <message>
        <source>The books moved on: %@ has a payment now.</source>
        <translation>Die Buchhaltung hat sich geändert: %@ hat jetzt eine Zahlung.</translation>
    </message>
    <message>
        <source>The only mode Settings allows now.</source>
        <translation>Der einzige Modus, den die Einstellungen jetzt erlauben.</translation>
    </message>
    <message>
        <source>The reply stopped before its next step.</source>
        <translation>Die Antwort hat vor ihrem nächsten Schritt angehalten.</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Überlegungen</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Denkt nach…</translation>
    </message>
    <message>
        <source>This chat · %@</source>
        <translation>Dieser Chat · %@</translation>
    </message>
    <message>
        <source>This key has used %@ of its %@ limit this month.</source>
        <translation>Dieser Schlüssel hat diesen Monat %@ seines Limits von %@ verbraucht.</translation>
    </message>
    <message>
        <source>Thought it through</source>
        <translation>Gründlich überlegt</translation>
    </message>
    <message>
        <source>Undone by you at %@ · still in Activity</source>
        <translation>Von Ihnen um %@ rückgängig gemacht · weiterhin unter Aktivität</translation>
    </message>
    <message>
        <source>Undone since · still in Activity</source>
        <translation>Inzwischen rückgängig gemacht · weiterhin unter Aktivität</translation>
    </message>
    <message>
        <source>Undone · removed from the books</source>
        <translation>Rückgängig gemacht · aus der Buchhaltung entfernt</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message numerus="yes">
        <source>Used %ld tools</source>
        <translation>
            <numerusform>%ld Werkzeug verwendet</numerusform>
            <numerusform>%ld Werkzeuge verwendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Used 1 tool</source>
        <translation>1 Werkzeug verwendet</translation>
    </message>
    <message>
        <source>Uses %@ with your %@ key. What it reads from these books is sent to %@.</source>
        <translation>Nutzt %@ mit Ihrem %@-Schlüssel. Was es aus dieser Buchhaltung liest, geht an %@.</translation>
    </message>
    <message>
        <source>Voided an entry</source>
        <translation>Buchung storniert</translation>
    </message>
    <message>
        <source>Voided an invoice or bill</source>
        <translation>Rechnung oder Eingangsrechnung storniert</translation>
    </message>
    <message>
        <source>Voiding an entry</source>
        <translation>Buchung wird storniert</translation>
    </message>
    <message>
        <source>Voiding an invoice or bill</source>
        <translation>Rechnung oder Eingangsrechnung wird storniert</translation>
    </message>
    <message>
        <source>Waiting for you · %@</source>
        <translation>Wartet auf Sie · %@</translation>
    </message>
    <message>
        <source>Waiting for you · enter bill</source>
        <translation>Wartet auf Sie · Eingangsrechnung erfassen</translation>
    </message>
    <message>
        <source>Waiting for you · issue invoice</source>
        <translation>Wartet auf Sie · Rechnung ausstellen</translation>
    </message>
    <message>
        <source>Waiting for you · post entry</source>
        <translation>Wartet auf Sie · Buchung buchen</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, even in Auto.</source>
        <translation>Wartet, weil Einstellungen → KI-Agenten für %@ zuerst fragt, auch in Automatisch.</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, in every chat mode.</source>
        <translation>Wartet, weil Einstellungen → KI-Agenten für %@ zuerst fragt, in jedem Chat-Modus.</translation>
    </message>
    <message>
        <source>Waits because this chat is set to Needs permission.</source>
        <translation>Wartet, weil dieser Chat auf Braucht Freigabe steht.</translation>
    </message>
    <message>
        <source>Write a short payment request for %@ that I can send to %@.</source>
        <translation>Schreibe eine kurze Zahlungsaufforderung für %@, die ich an %@ senden kann.</translation>
    </message>
    <message>
        <source>Write the request</source>
        <translation>Aufforderung schreiben</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>You can also export this profit and loss.</source>
        <translation>Sie können diese Gewinn- und Verlustrechnung auch exportieren.</translation>
    </message>
    <message>
        <source>You can also make an invoice for this sale.</source>
        <translation>Sie können für diesen Verkauf auch eine Rechnung erstellen.</translation>
    </message>
    <message>
        <source>You can also send %@ a payment request.</source>
        <translation>Sie können %@ auch eine Zahlungsaufforderung senden.</translation>
    </message>
    <message>
        <source>app’s own</source>
        <translation>App-eigen</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>ausgewogen</translation>
    </message>
    <message>
        <source>careful work</source>
        <translation>sorgfältige Arbeit</translation>
    </message>
    <message>
        <source>change</source>
        <translation>ändern</translation>
    </message>
    <message>
        <source>deepest</source>
        <translation>am gründlichsten</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>am schnellsten</translation>
    </message>
    <message>
        <source>free</source>
        <translation>kostenlos</translation>
    </message>
    <message>
        <source>from Codex settings</source>
        <translation>aus den Codex-Einstellungen</translation>
    </message>
    <message>
        <source>invoice made</source>
        <translation>Rechnung erstellt</translation>
    </message>
    <message>
        <source>issue</source>
        <translation>ausstellen</translation>
    </message>
    <message>
        <source>issued</source>
        <translation>ausgestellt</translation>
    </message>
    <message>
        <source>journal entry</source>
        <translation>Umbuchung</translation>
    </message>
    <message>
        <source>made by %@</source>
        <translation>erstellt von %@</translation>
    </message>
    <message>
        <source>make invoice</source>
        <translation>Rechnung erstellen</translation>
    </message>
    <message>
        <source>money in</source>
        <translation>Geldeingang</translation>
    </message>
    <message>
        <source>money out</source>
        <translation>Geldausgang</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>nicht installiert</translation>
    </message>
    <message>
        <source>payment recorded</source>
        <translation>Zahlung erfasst</translation>
    </message>
    <message>
        <source>post entry</source>
        <translation>Buchung buchen</translation>
    </message>
    <message>
        <source>posted</source>
        <translation>gebucht</translation>
    </message>
    <message>
        <source>private</source>
        <translation>privat</translation>
    </message>
    <message>
        <source>quick answers</source>
        <translation>schnelle Antworten</translation>
    </message>
    <message>
        <source>rate %@</source>
        <translation>Kurs %@</translation>
    </message>
    <message>
        <source>record payment</source>
        <translation>Zahlung erfassen</translation>
    </message>
    <message>
        <source>record trade</source>
        <translation>Transaktion erfassen</translation>
    </message>
    <message>
        <source>save contact</source>
        <translation>Kontakt sichern</translation>
    </message>
    <message>
        <source>set rate</source>
        <translation>Kurs festlegen</translation>
    </message>
    <message>
        <source>the customer</source>
        <translation>der Kunde</translation>
    </message>
    <message>
        <source>trade recorded</source>
        <translation>Transaktion erfasst</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>Umbuchung</translation>
    </message>
    <message>
        <source>void</source>
        <translation>stornieren</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>storniert</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>Ihr Schlüssel</translation>
    </message>
    <message>
        <source>your plan</source>
        <translation>Ihr Tarif</translation>
    </message>
    <message>
        <source>Settings → AI agents · the ceiling</source>
        <translation>Einstellungen → KI-Agenten · die Obergrenze</translation>
    </message>
    <message>
        <source>%@ balance</source>
        <translation>Saldo in %@</translation>
    </message>
    <message>
        <source>%@ can still be booked on its own.</source>
        <translation>%@ kann weiterhin einzeln gebucht werden.</translation>
    </message>
    <message>
        <source>%@ has no rate for %@, so it isn’t converted</source>
        <translation>Für %@ gibt es keinen Kurs zum %@, daher wird es nicht umgerechnet</translation>
    </message>
    <message>
        <source>%@ have no rate for %@, so they aren’t converted</source>
        <translation>Für %@ gibt es keine Kurse zum %@, daher werden sie nicht umgerechnet</translation>
    </message>
    <message>
        <source>%@ left out · no %@ rate</source>
        <translation>%@ nicht enthalten · kein Kurs zum %@</translation>
    </message>
    <message>
        <source>%@ at cost · no %@ rate</source>
        <translation>%@ zu Anschaffungskosten · kein Kurs zum %@</translation>
    </message>
    <message>
        <source>%@ not converted</source>
        <translation>%@ nicht umgerechnet</translation>
    </message>
    <message>
        <source>%@ only</source>
        <translation>nur %@</translation>
    </message>
    <message>
        <source>%@ revaluation</source>
        <translation>Neubewertung %@</translation>
    </message>
    <message>
        <source>%@ waits for a rate.</source>
        <translation>%@ wartet auf einen Kurs.</translation>
    </message>
    <message>
        <source>%@ · %@ is %@</source>
        <translation>%@ · %@ ist %@</translation>
    </message>
    <message>
        <source>%@ · revalued</source>
        <translation>%@ · neu bewertet</translation>
    </message>
    <message>
        <source>%@ · saved from %@</source>
        <translation>%@ · aus %@ gespeichert</translation>
    </message>
    <message>
        <source>%ld already in your books</source>
        <translation>%ld bereits in Ihren Büchern</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld Währungen · in %@ zu Kursen vom %@</translation>
    </message>
    <message>
        <source>%ld in a closed period</source>
        <translation>%ld in einem abgeschlossenen Zeitraum</translation>
    </message>
    <message>
        <source>%ld left for later · no category or unticked</source>
        <translation>%ld für später · ohne Kategorie oder nicht angehakt</translation>
    </message>
    <message>
        <source>%ld need a category</source>
        <translation>%ld brauchen eine Kategorie</translation>
    </message>
    <message>
        <source>%ld ready</source>
        <translation>%ld bereit</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows</source>
        <translation>
            <numerusform>%ld Zeile</numerusform>
            <numerusform>%ld Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>
            <numerusform>%ld Zeile hat kein lesbares Datum oder keinen lesbaren Betrag und wird übersprungen: %@</numerusform>
            <numerusform>%ld Zeilen haben kein lesbares Datum oder keinen lesbaren Betrag und werden übersprungen: %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>%ld übersprungen · bereits in Ihren Büchern</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>%ld übersprungen · in einem abgeschlossenen Zeitraum</translation>
    </message>
    <message numerus="yes">
        <source>%ld transactions added to %@</source>
        <translation>
            <numerusform>%ld Umsatz zu %@ hinzugefügt</numerusform>
            <numerusform>%ld Umsätze zu %@ hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 Buchung verwendet dieses Konto (Saldo %@), daher kann es nicht gelöscht werden. Archivieren Sie es stattdessen: Seine Historie bleibt in Ihren Berichten.</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>Eine CSV- oder Excel-Datei von der Website Ihrer Bank.</translation>
    </message>
    <message>
        <source>A card in credit stays under Cards: this amount isn’t added to Cash.</source>
        <translation>Eine Karte mit Guthaben bleibt unter Karten: Dieser Betrag wird nicht zur Liquidität addiert.</translation>
    </message>
    <message>
        <source>A multi-currency wallet (Wise, Revolut) can hold several.</source>
        <translation>Ein Mehrwährungskonto (Wise, Revolut) kann mehrere führen.</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Regel hinzufügen</translation>
    </message>
    <message>
        <source>All %ld</source>
        <translation>Alle %ld</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Already in your books · %@</source>
        <translation>Bereits in Ihren Büchern · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>Immer %@ verwenden für Beschreibungen mit</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>Ein Import ist eine einzige Änderung. Machen Sie ihn im Ergebnis oder unter Aktivität rückgängig.</translation>
    </message>
    <message>
        <source>Balance (check only)</source>
        <translation>Saldo (nur zur Prüfung)</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.</source>
        <translation>Saldoprüfung: Die Datei endet mit %@ am %@, und %@ zeigt an diesem Tag denselben Betrag. Sie stimmen überein.</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the difference.</source>
        <translation>Saldoprüfung: Die Datei endet mit %@ am %@, aber %@ zeigt an diesem Tag %@. Stimmen Sie ab, um die Differenz zu finden.</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>Bank- und Kassenkonten sind Vermögenswerte unter Bank und Kasse. Eine Karte ist eine Verbindlichkeit unter Kreditkarten und wird als geschuldet angezeigt.</translation>
    </message>
    <message>
        <source>Bank import</source>
        <translation>Bankimport</translation>
    </message>
    <message>
        <source>Banking lists the accounts your money sits in, with their balances in every currency. Add one, then import its statements to bring in what happened.</source>
        <translation>Unter Bank stehen die Konten, auf denen Ihr Geld liegt, mit ihren Salden in jeder Währung. Fügen Sie eines hinzu und importieren Sie dann seine Kontoauszüge, um die Umsätze zu übernehmen.</translation>
    </message>
    <message>
        <source>Book %@ revaluation</source>
        <translation>Neubewertung %@ buchen</translation>
    </message>
    <message>
        <source>Book revaluation</source>
        <translation>Neubewertung buchen</translation>
    </message>
    <message>
        <source>Booked %@ to %@ on %@.</source>
        <translation>%1$@ am %3$@ auf %2$@ gebucht.</translation>
    </message>
    <message>
        <source>Booked the %@ revaluation · %@ · %@</source>
        <translation>Neubewertung %@ gebucht · %@ · %@</translation>
    </message>
    <message>
        <source>Booked · %@</source>
        <translation>Gebucht · %@</translation>
    </message>
    <message>
        <source>Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what you chose before.</source>
        <translation>Übernehmen Sie Umsätze aus einer Kontoauszugsdatei. Regeln wählen die Kategorie; Kelvo lernt außerdem aus Ihren früheren Entscheidungen.</translation>
    </message>
    <message>
        <source>By currency</source>
        <translation>Nach Währung</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORIE</translation>
    </message>
    <message>
        <source>COLUMN IN THE FILE</source>
        <translation>SPALTE IN DER DATEI</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>KONTAKT</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>Karten stehen getrennt von der Liquidität: Was Sie schulden, wird als geschuldet angezeigt, nie mit Minuszeichen, und nicht von der Liquidität abgezogen.</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>Der Reihe nach geprüft. Es gilt die erste Regel, deren Text in der Beschreibung vorkommt.</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>Bankkonto wählen</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>Kategorie wählen…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>Wählen Sie einen Kontoauszug (CSV oder Excel) von der Website Ihrer Bank</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>Wählen Sie die Spalten für Datum, Beschreibung und Betrag</translation>
    </message>
    <message>
        <source>Column %ld</source>
        <translation>Spalte %ld</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Couldn’t book the revaluation</source>
        <translation>Die Neubewertung konnte nicht gebucht werden</translation>
    </message>
    <message>
        <source>Couldn’t import the statement</source>
        <translation>Der Kontoauszug konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Couldn’t read the file</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datumsangaben</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Regel löschen</translation>
    </message>
    <message>
        <source>Delete rule %ld?</source>
        <translation>Regel %ld löschen?</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>Laden Sie ihn von der Website Ihrer Bank herunter. Kelvo merkt sich die Spalten für jedes Konto.</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>CSV- oder Excel-Kontoauszug hier ablegen</translation>
    </message>
    <message>
        <source>Exchange gain/loss</source>
        <translation>Kursgewinn/-verlust</translation>
    </message>
    <message>
        <source>FIRST ROWS</source>
        <translation>ERSTE ZEILEN</translation>
    </message>
    <message>
        <source>FX · %@</source>
        <translation>FX · %@</translation>
    </message>
    <message>
        <source>First row is a header</source>
        <translation>Erste Zeile ist eine Kopfzeile</translation>
    </message>
    <message>
        <source>Foreign-currency activity</source>
        <translation>Fremdwährungsumsätze</translation>
    </message>
    <message>
        <source>Found dates, descriptions and amounts in %ld of %ld rows</source>
        <translation>Datum, Beschreibung und Betrag in %ld von %ld Zeilen gefunden</translation>
    </message>
    <message>
        <source>From your rule</source>
        <translation>Aus Ihrer Regel</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>In Auswahllisten und unter Bank ausgeblendet; in Berichten erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld transactions</source>
        <translation>
            <numerusform>%ld Umsatz importieren</numerusform>
            <numerusform>%ld Umsätze importieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 transaction</source>
        <translation>1 Umsatz importieren</translation>
    </message>
    <message>
        <source>Import a statement</source>
        <translation>Kontoauszug importieren</translation>
    </message>
    <message>
        <source>Importing %ld of %ld</source>
        <translation>%ld von %ld werden importiert</translation>
    </message>
    <message>
        <source>Imports stop using it. Past entries don’t change.</source>
        <translation>Importe verwenden es nicht mehr. Frühere Buchungen ändern sich nicht.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>Eingang %@</translation>
    </message>
    <message>
        <source>In a closed period</source>
        <translation>In einem abgeschlossenen Zeitraum</translation>
    </message>
    <message>
        <source>In a closed period · books closed through %@</source>
        <translation>In einem abgeschlossenen Zeitraum · Bücher abgeschlossen bis %@</translation>
    </message>
    <message>
        <source>In credit on the card</source>
        <translation>Guthaben auf der Karte</translation>
    </message>
    <message>
        <source>In credit: you paid more than you spent</source>
        <translation>Guthaben: Sie haben mehr gezahlt als ausgegeben</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>Ein- oder Ausgang aus dem Betrag</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>Kelvo hat darin keine Zeilen gefunden. Prüfen Sie, ob es der Kontoauszug als CSV oder Excel ist.</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>Kelvo liest CSV- und Excel-Dateien. Laden Sie den Kontoauszug in einem dieser Formate von Ihrer Bank herunter und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>Kelvo merkt sich diese Auswahl für %@.</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>Letzter Import %@</translation>
    </message>
    <message numerus="yes">
        <source>Like %ld past entries</source>
        <translation>
            <numerusform>Wie %ld frühere Buchung</numerusform>
            <numerusform>Wie %ld frühere Buchungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Like 1 past entry</source>
        <translation>Wie 1 frühere Buchung</translation>
    </message>
    <message>
        <source>Mark as bank</source>
        <translation>Als Bank kennzeichnen</translation>
    </message>
    <message>
        <source>Minus means money in</source>
        <translation>Minus bedeutet Geldeingang</translation>
    </message>
    <message>
        <source>Minus means money out</source>
        <translation>Minus bedeutet Geldausgang</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>Ein- und Ausgänge stehen in getrennten Spalten</translation>
    </message>
    <message>
        <source>Net gain %@ → %@</source>
        <translation>Nettogewinn %@ → %@</translation>
    </message>
    <message>
        <source>Net loss %@ → %@</source>
        <translation>Nettoverlust %@ → %@</translation>
    </message>
    <message>
        <source>Never used</source>
        <translation>Nie verwendet</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>Neues Bankkonto</translation>
    </message>
    <message>
        <source>No %@ rate</source>
        <translation>Kein %@-Kurs</translation>
    </message>
    <message>
        <source>No bank, cash or card accounts yet</source>
        <translation>Noch keine Bank-, Kassen- oder Kartenkonten</translation>
    </message>
    <message>
        <source>No date in this file could be read with these choices. Check which column holds the date and how it is written.</source>
        <translation>Mit dieser Auswahl konnte kein Datum in der Datei gelesen werden. Prüfen Sie, welche Spalte das Datum enthält und wie es geschrieben ist.</translation>
    </message>
    <message>
        <source>No rate</source>
        <translation>Kein Kurs</translation>
    </message>
    <message>
        <source>No rate for %@</source>
        <translation>Kein Kurs zum %@</translation>
    </message>
    <message>
        <source>No rules yet. Tick “Always use this” while reviewing an import, or add one here.</source>
        <translation>Noch keine Regeln. Haken Sie beim Prüfen eines Imports „Immer verwenden“ an oder fügen Sie hier eine hinzu.</translation>
    </message>
    <message>
        <source>No statement imported yet</source>
        <translation>Noch kein Kontoauszug importiert</translation>
    </message>
    <message>
        <source>None of the %ld dates match this order.</source>
        <translation>Keine der %ld Datumsangaben passt zu dieser Reihenfolge.</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>Nichts zu prüfen, solange keine Datumsangaben gelesen werden können.</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>Oder kennzeichnen Sie ein vorhandenes Konto · Vermögenskonten unter Bank und Kasse</translation>
    </message>
    <message>
        <source>Out %@</source>
        <translation>Ausgang %@</translation>
    </message>
    <message>
        <source>Owed on the card</source>
        <translation>Auf der Karte geschuldet</translation>
    </message>
    <message>
        <source>Paid to the card beyond what was spent</source>
        <translation>Mehr an die Karte gezahlt als ausgegeben</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Kurse</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Die Datei wird gelesen…</translation>
    </message>
    <message>
        <source>Reconcile %@</source>
        <translation>%@ abstimmen</translation>
    </message>
    <message>
        <source>Reconciled through %@</source>
        <translation>Abgestimmt bis %@</translation>
    </message>
    <message>
        <source>Record a payment to this card →</source>
        <translation>Zahlung an diese Karte erfassen →</translation>
    </message>
    <message>
        <source>Removing a currency it still holds isn’t possible (%@).</source>
        <translation>Eine Währung, die es noch führt, kann nicht entfernt werden (%@).</translation>
    </message>
    <message numerus="yes">
        <source>Review %ld rows</source>
        <translation>
            <numerusform>%ld Zeile prüfen</numerusform>
            <numerusform>%ld Zeilen prüfen</numerusform>
        </translation>
    </message>
    <message>
        <source>Review 1 row</source>
        <translation>1 Zeile prüfen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Regel sichern</translation>
    </message>
    <message>
        <source>Set %@ rate…</source>
        <translation>%@-Kurs festlegen…</translation>
    </message>
    <message>
        <source>Set rates…</source>
        <translation>Kurse festlegen…</translation>
    </message>
    <message>
        <source>Set rate…</source>
        <translation>Kurs festlegen…</translation>
    </message>
    <message>
        <source>Show all %ld</source>
        <translation>Alle %ld anzeigen</translation>
    </message>
    <message>
        <source>Show the latest %ld</source>
        <translation>Die letzten %ld anzeigen</translation>
    </message>
    <message>
        <source>Skip this column</source>
        <translation>Diese Spalte überspringen</translation>
    </message>
    <message>
        <source>Spent since last payment</source>
        <translation>Ausgegeben seit der letzten Zahlung</translation>
    </message>
    <message>
        <source>Statement imported</source>
        <translation>Kontoauszug importiert</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Kontoauszüge</translation>
    </message>
    <message>
        <source>The choices saved from your %@ import</source>
        <translation>Die aus Ihrem %@-Import gespeicherte Auswahl</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>Die gespeicherte Auswahl</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>Diese Auswahl</translation>
    </message>
    <message numerus="yes">
        <source>These choices read 0 of %ld rows</source>
        <translation>
            <numerusform>Diese Auswahl liest 0 von %ld Zeile</numerusform>
            <numerusform>Diese Auswahl liest 0 von %ld Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>They can be imported again; the rows already added are recognised.</source>
        <translation>Sie können erneut importiert werden; bereits hinzugefügte Zeilen werden erkannt.</translation>
    </message>
    <message>
        <source>This file holds more than Kelvo can read at once</source>
        <translation>Diese Datei enthält mehr, als Kelvo auf einmal lesen kann</translation>
    </message>
    <message>
        <source>This file is too large</source>
        <translation>Diese Datei ist zu groß</translation>
    </message>
    <message>
        <source>This file looks empty</source>
        <translation>Diese Datei scheint leer zu sein</translation>
    </message>
    <message>
        <source>This file writes dates as %@ (%@). %@ expect %@, so no date could be read.</source>
        <translation>Diese Datei schreibt Datumsangaben als %@ (%@). %@ erwartet %@, daher konnte kein Datum gelesen werden.</translation>
    </message>
    <message>
        <source>This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.</source>
        <translation>Das ist keine Excel-Arbeitsmappe, die Kelvo lesen kann. Sichern Sie sie als .xlsx oder CSV und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>Um seine Historie zu übernehmen, importieren Sie nach dem Hinzufügen einen Kontoauszug.</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>Geben Sie den zu suchenden Text ein und wählen Sie eine Kategorie.</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>Geben Sie den zu suchenden Text ein.</translation>
    </message>
    <message>
        <source>USE AS</source>
        <translation>VERWENDEN ALS</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>VERWENDET</translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>Import rückgängig machen</translation>
    </message>
    <message>
        <source>Unrealized FX · %@</source>
        <translation>Nicht realisierte Kursdifferenz · %@</translation>
    </message>
    <message>
        <source>Used with this contact before</source>
        <translation>Schon mit diesem Kontakt verwendet</translation>
    </message>
    <message>
        <source>View entry</source>
        <translation>Buchung ansehen</translation>
    </message>
    <message>
        <source>View ledger</source>
        <translation>Hauptbuch ansehen</translation>
    </message>
    <message>
        <source>WHEN THE DESCRIPTION CONTAINS</source>
        <translation>WENN DIE BESCHREIBUNG ENTHÄLT</translation>
    </message>
    <message>
        <source>What you will pay to the card issuer</source>
        <translation>Was Sie an den Kartenherausgeber zahlen werden</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>Ohne %@-Kurs für %@ ist %@ nicht in der Liquidität enthalten und kann nicht neu bewertet werden.</translation>
    </message>
    <message>
        <source>at %@ rates</source>
        <translation>zu Kursen vom %@</translation>
    </message>
    <message>
        <source>booked</source>
        <translation>gebucht</translation>
    </message>
    <message>
        <source>e.g. AWS</source>
        <translation>z. B. AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>z. B. Sparkasse Geschäftskonto</translation>
    </message>
    <message>
        <source>last entry %@</source>
        <translation>letzte Buchung %@</translation>
    </message>
    <message>
        <source>last import %@ (%@)</source>
        <translation>letzter Import %@ (%@)</translation>
    </message>
    <message>
        <source>no entry yet</source>
        <translation>noch keine Buchung</translation>
    </message>
    <message>
        <source>no import yet</source>
        <translation>noch kein Import</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>kein Kurs</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>nicht umgerechnet</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>nicht gezählt</translation>
    </message>
    <message>
        <source>now worth %@ at %@</source>
        <translation>jetzt %@ wert zu %@</translation>
    </message>
    <message>
        <source>on the books at %@</source>
        <translation>in den Büchern mit %@</translation>
    </message>
    <message>
        <source>saved as a rule</source>
        <translation>als Regel gesichert</translation>
    </message>
    <message>
        <source>“%@”: imports stop using it. Past entries don’t change.</source>
        <translation>„%@“: Importe verwenden es nicht mehr. Frühere Buchungen ändern sich nicht.</translation>
    </message>
    <message>
        <source>%@ in credit</source>
        <translation>%@ Guthaben</translation>
    </message>
    <message>
        <source>%@ in progress · %ld of %ld ticked · difference %@</source>
        <translation>%@ in Bearbeitung · %ld von %ld abgehakt · Differenz %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · %ld ticked · closing balance %@</source>
        <translation>%@ ist abgestimmt · %ld abgehakt · Schlusssaldo %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · no transactions · closing balance %@</source>
        <translation>%@ ist abgestimmt · keine Umsätze · Schlusssaldo %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries in the books</source>
        <translation>
            <numerusform>%ld Buchung in den Büchern</numerusform>
            <numerusform>%ld Buchungen in den Büchern</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>%ld von %ld Buchungen stehen auf diesem Kontoauszug.</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>%ld von %ld abgehakt</translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry</source>
        <translation>
            <numerusform>%ld Kontoauszugszeile hat keine Buchung</numerusform>
            <numerusform>%ld Kontoauszugszeilen haben keine Buchung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statements</source>
        <translation>
            <numerusform>%ld Kontoauszug</numerusform>
            <numerusform>%ld Kontoauszüge</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>%ld abgehakt</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>1 Kontoauszugszeile (%@ · %@ · %@) sieht aus wie %@ vom %@. Die Übersicht bietet an, sie abzuhaken.</translation>
    </message>
    <message>
        <source>1 statement line has no entry. It’s in the summary, ready to add.</source>
        <translation>1 Kontoauszugszeile hat keine Buchung. Sie steht in der Übersicht, bereit zum Hinzufügen.</translation>
    </message>
    <message>
        <source>1 statement line looks like %@</source>
        <translation>1 Kontoauszugszeile sieht aus wie %@</translation>
    </message>
    <message>
        <source>A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the statement, or confirm it’s empty.</source>
        <translation>Eine Differenz von null, ohne dass etwas abgehakt ist, kann heißen, dass das Abhaken noch nicht begonnen hat. Haken Sie ab, was auf dem Kontoauszug steht, oder bestätigen Sie, dass er leer ist.</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>Konten, die abgestimmt werden könnten</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>Fügen Sie sie hinzu, dann kommt sie mit Datum %@ abgehakt zurück.</translation>
    </message>
    <message>
        <source>Add missing transaction…</source>
        <translation>Fehlenden Umsatz hinzufügen…</translation>
    </message>
    <message>
        <source>Add missing…</source>
        <translation>Fehlendes hinzufügen…</translation>
    </message>
    <message>
        <source>Add this line…</source>
        <translation>Diese Zeile hinzufügen…</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Von Ihnen hinzugefügt</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>Offener Betrag</translation>
    </message>
    <message>
        <source>As typed on the statement; a minus sign if it’s overdrawn.</source>
        <translation>Wie auf dem Kontoauszug angegeben; ein Minuszeichen, wenn er überzogen ist.</translation>
    </message>
    <message>
        <source>Can’t finish yet</source>
        <translation>Noch nicht abschließbar</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Belastungen</translation>
    </message>
    <message>
        <source>Charges ticked · %ld</source>
        <translation>Belastungen abgehakt · %ld</translation>
    </message>
    <message>
        <source>Close the books through %@…</source>
        <translation>Bücher bis %@ abschließen…</translation>
    </message>
    <message>
        <source>Closing balance on the statement</source>
        <translation>Schlusssaldo auf dem Kontoauszug</translation>
    </message>
    <message>
        <source>Copy two things from the %@ statement, then tick each entry on it.</source>
        <translation>Übernehmen Sie zwei Angaben vom Kontoauszug für %@ und haken Sie dann jede Buchung darauf ab.</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>Verwerfen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>Start fehlgeschlagen</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>Umfasst %@ – %@</translation>
    </message>
    <message>
        <source>Discard this reconciliation?</source>
        <translation>Diese Abstimmung verwerfen?</translation>
    </message>
    <message>
        <source>Discard…</source>
        <translation>Verwerfen…</translation>
    </message>
    <message>
        <source>Everything is ticked</source>
        <translation>Alles ist abgehakt</translation>
    </message>
    <message>
        <source>Everything matches the statement.</source>
        <translation>Alles stimmt mit dem Kontoauszug überein.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Finish reconciliation</source>
        <translation>Abstimmung abschließen</translation>
    </message>
    <message>
        <source>Finish unlocks when the difference is %@. %@ to go.</source>
        <translation>Abschließen ist möglich, wenn die Differenz %@ beträgt. Noch %@.</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>Abgeschlossen am %@. Diese Haken sind gesperrt; um einen zu ändern, öffnen Sie %@ unten wieder.</translation>
    </message>
    <message>
        <source>First statement · %@</source>
        <translation>Erster Kontoauszug · %@</translation>
    </message>
    <message>
        <source>From %@</source>
        <translation>Aus %@</translation>
    </message>
    <message>
        <source>From earlier statements</source>
        <translation>Aus früheren Kontoauszügen</translation>
    </message>
    <message>
        <source>History · %@</source>
        <translation>Verlauf · %@</translation>
    </message>
    <message>
        <source>If both are on your statement, tick them.</source>
        <translation>Wenn beide auf Ihrem Kontoauszug stehen, haken Sie sie ab.</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>Wenn sie auf Ihrem Kontoauszug steht, haken Sie sie ab.</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>Wenn der Kontoauszug Zinsen, eine Gebühr oder eine nicht erfasste Belastung zeigt, fügen Sie sie hinzu. Prüfen Sie auch den Saldo des Kontoauszugs auf Tippfehler.</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>In Bearbeitung · %ld von %ld abgehakt</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>Die Haken werden entfernt. Ihre Buchungen ändern sich nicht.</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>Die Haken lassen sich wieder ändern. Schließen Sie sie erneut ab, wenn sie stimmen.</translation>
    </message>
    <message>
        <source>Matches the difference</source>
        <translation>Passt zur Differenz</translation>
    </message>
    <message>
        <source>Money in ticked · %ld</source>
        <translation>Eingänge abgehakt · %ld</translation>
    </message>
    <message>
        <source>Money out ticked · %ld</source>
        <translation>Ausgänge abgehakt · %ld</translation>
    </message>
    <message>
        <source>My statement shows no transactions for this period and ends at %@.</source>
        <translation>Mein Kontoauszug zeigt für diesen Zeitraum keine Umsätze und endet bei %@.</translation>
    </message>
    <message>
        <source>No accounts to reconcile yet</source>
        <translation>Noch keine Konten zum Abstimmen</translation>
    </message>
    <message>
        <source>Not ticked</source>
        <translation>Nicht abgehakt</translation>
    </message>
    <message>
        <source>Nothing in the list adds up to %@</source>
        <translation>Nichts in der Liste ergibt %@</translation>
    </message>
    <message>
        <source>Nothing is ticked, so a zero difference doesn’t prove anything yet.</source>
        <translation>Nichts ist abgehakt, daher beweist eine Differenz von null noch nichts.</translation>
    </message>
    <message>
        <source>Nothing on this statement goes that way.</source>
        <translation>Nichts auf diesem Kontoauszug geht in diese Richtung.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>
            <numerusform>Nichts abgehakt: %ld Buchung liegt im Zeitraum, ist aber nicht als auf dem Kontoauszug markiert.</numerusform>
            <numerusform>Nichts abgehakt: %ld Buchungen liegen im Zeitraum, aber keine ist als auf dem Kontoauszug markiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to tick on this statement</source>
        <translation>Auf diesem Kontoauszug ist nichts abzuhaken</translation>
    </message>
    <message>
        <source>One charge matches the difference</source>
        <translation>Eine Belastung passt zur Differenz</translation>
    </message>
    <message>
        <source>One entry matches the difference</source>
        <translation>Eine Buchung passt zur Differenz</translation>
    </message>
    <message>
        <source>Open Banking</source>
        <translation>Bank öffnen</translation>
    </message>
    <message>
        <source>Or send the statement to your AI app: it ticks it for you to check.</source>
        <translation>Oder senden Sie den Kontoauszug an Ihre KI-App: Sie hakt ihn zur Prüfung für Sie ab.</translation>
    </message>
    <message>
        <source>Owed at the start</source>
        <translation>Offen zu Beginn</translation>
    </message>
    <message>
        <source>Owed at the start · %@</source>
        <translation>Offen zu Beginn · %@</translation>
    </message>
    <message>
        <source>Owed on the statement</source>
        <translation>Offen laut Kontoauszug</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Payments ticked · %ld</source>
        <translation>Zahlungen abgehakt · %ld</translation>
    </message>
    <message>
        <source>Prepared by %@</source>
        <translation>Vorbereitet von %@</translation>
    </message>
    <message>
        <source>Prepared by %@ from %@.</source>
        <translation>Vorbereitet von %@ aus %@.</translation>
    </message>
    <message>
        <source>Prepared by %@.</source>
        <translation>Vorbereitet von %@.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks these %ld ticks.</source>
        <translation>Bereit. Abschließen sperrt diese %ld Haken.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks this tick.</source>
        <translation>Bereit. Abschließen sperrt diesen Haken.</translation>
    </message>
    <message>
        <source>Ready. Finishing records an empty statement; nothing is ticked.</source>
        <translation>Bereit. Abschließen erfasst einen leeren Kontoauszug; nichts ist abgehakt.</translation>
    </message>
    <message>
        <source>Reconcile %@ · %@</source>
        <translation>Abstimmung %@ · %@</translation>
    </message>
    <message>
        <source>Reconciled to %@</source>
        <translation>Abgestimmt bis %@</translation>
    </message>
    <message>
        <source>Reconciled to %@ · %@ is due</source>
        <translation>Abgestimmt bis %@ · %@ ist fällig</translation>
    </message>
    <message>
        <source>Reconciliation checks a bank, cash or card account against its statement. Mark an account as one, or add a new one.</source>
        <translation>Bei der Abstimmung wird ein Bank-, Kassen- oder Kartenkonto mit seinem Kontoauszug verglichen. Kennzeichnen Sie ein Konto als solches oder fügen Sie ein neues hinzu.</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>Diese Abstimmung wiedereröffnen?</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>Gleicher Betrag, anderes Datum. Wenn es dieselbe ist, haken Sie sie ab.</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>Für später sichern</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>In Ihren Büchern gesichert; machen Sie dort weiter, wo Sie aufgehört haben.</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>Die Suche berücksichtigt Buchungstext, Nummer und Betrag.</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>Übersicht anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>Split · %ld accounts</source>
        <translation>
            <numerusform>Aufgeteilt · %ld Konto</numerusform>
            <numerusform>Aufgeteilt · %ld Konten</numerusform>
        </translation>
    </message>
    <message>
        <source>Start ticking</source>
        <translation>Abhaken beginnen</translation>
    </message>
    <message>
        <source>Start · %@</source>
        <translation>Beginn · %@</translation>
    </message>
    <message>
        <source>Start · opening balance</source>
        <translation>Beginn · Eröffnungssaldo</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>Beginnt bei %@, dem Saldo am %@.</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>Beginnt bei %@, dem Schlusssaldo Ihres Kontoauszugs vom %@.</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>Beginnt bei %@.</translation>
    </message>
    <message>
        <source>Statement %@</source>
        <translation>Kontoauszug %@</translation>
    </message>
    <message>
        <source>Statement %@.</source>
        <translation>Kontoauszug %@.</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>Saldo laut Kontoauszug</translation>
    </message>
    <message>
        <source>Statement ends</source>
        <translation>Kontoauszug endet</translation>
    </message>
    <message>
        <source>Statement · %@</source>
        <translation>Kontoauszug · %@</translation>
    </message>
    <message>
        <source>The books are closed through %@.</source>
        <translation>Die Bücher sind bis %@ abgeschlossen.</translation>
    </message>
    <message>
        <source>The books aren’t closed yet.</source>
        <translation>Die Bücher sind noch nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The difference is zero. Check the ticks, then finish: finishing is yours.</source>
        <translation>Die Differenz ist null. Prüfen Sie die Haken und schließen Sie dann ab: Abschließen ist Ihre Sache.</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>Kontoauszug und Bücher zeigen beide keine Umsätze.</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>Der Kontoauszug liegt %@ über dem, was Sie abgehakt haben.</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>Der Kontoauszug liegt %@ unter dem, was Sie abgehakt haben.</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>Der Kontoauszug zeigt %@ weniger offen, als Sie abgehakt haben.</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>Der Kontoauszug zeigt %@ mehr offen, als Sie abgehakt haben.</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>Es gibt keine Buchungen auf %@ am oder vor dem %@. Wenn der Kontoauszug Zinsen oder eine Gebühr zeigt, fügen Sie sie hinzu.</translation>
    </message>
    <message>
        <source>This statement</source>
        <translation>Dieser Kontoauszug</translation>
    </message>
    <message>
        <source>Tick %@</source>
        <translation>%@ abhaken</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Alle abhaken</translation>
    </message>
    <message>
        <source>Tick both</source>
        <translation>Beide abhaken</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>Abhaken</translation>
    </message>
    <message>
        <source>Tick or add what’s still missing; finishing is yours.</source>
        <translation>Haken Sie ab oder fügen Sie hinzu, was noch fehlt; Abschließen ist Ihre Sache.</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>Abgehakt</translation>
    </message>
    <message>
        <source>Ticked balance</source>
        <translation>Abgehakter Saldo</translation>
    </message>
    <message>
        <source>Ticked, owed</source>
        <translation>Abgehakt, offen</translation>
    </message>
    <message>
        <source>Transfer from %@</source>
        <translation>Übertrag von %@</translation>
    </message>
    <message>
        <source>Transfer to %@</source>
        <translation>Übertrag auf %@</translation>
    </message>
    <message>
        <source>Two entries add up to the difference</source>
        <translation>Zwei Buchungen ergeben zusammen die Differenz</translation>
    </message>
    <message>
        <source>Type the closing balance to start</source>
        <translation>Geben Sie den Schlusssaldo ein, um zu beginnen</translation>
    </message>
    <message>
        <source>Undo this reconciliation to fix its ticks</source>
        <translation>Diese Abstimmung rückgängig machen, um ihre Haken zu korrigieren</translation>
    </message>
    <message>
        <source>Untick all</source>
        <translation>Alle Haken entfernen</translation>
    </message>
    <message>
        <source>What the card says you owe. If it shows you in credit, type a minus sign.</source>
        <translation>Was die Karte als offen ausweist. Wenn sie ein Guthaben zeigt, geben Sie ein Minuszeichen ein.</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>Was die Karte als offen ausweist; ein Minuszeichen, wenn Sie im Guthaben sind.</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>Ohne etwas zum Abhaken braucht das Abschließen Ihre Bestätigung, dass auch der Kontoauszug leer ist.</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>%@ wert zum heutigen Kurs (%@)</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>Sie haben bestätigt, dass der Kontoauszug keine Umsätze zeigt; die Buchungen im Zeitraum bleiben nicht abgehakt.</translation>
    </message>
    <message>
        <source>closing balance</source>
        <translation>Schlusssaldo</translation>
    </message>
    <message>
        <source>ends %@</source>
        <translation>endet %@</translation>
    </message>
    <message>
        <source>finished %@</source>
        <translation>abgeschlossen am %@</translation>
    </message>
    <message>
        <source>no transactions</source>
        <translation>keine Umsätze</translation>
    </message>
    <message>
        <source>prepared by %@</source>
        <translation>vorbereitet von %@</translation>
    </message>
    <message>
        <source>Search memo, number or amount</source>
        <translation>Buchungstext, Nummer oder Betrag suchen</translation>
    </message>
    <message>
        <source>Add a missing transaction</source>
        <translation>Fehlende Buchung hinzufügen</translation>
    </message>
    <message>
        <source>Add and tick</source>
        <translation>Hinzufügen und abhaken</translation>
    </message>
    <message>
        <source>Charged to</source>
        <translation>Belastet auf</translation>
    </message>
    <message>
        <source>Couldn’t add the transaction</source>
        <translation>Die Buchung konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Difference after adding</source>
        <translation>Differenz nach dem Hinzufügen</translation>
    </message>
    <message>
        <source>From the statement line %@ couldn’t match. It’s dated on the statement and comes back ticked, so the difference reaches %@.</source>
        <translation>Aus der Auszugszeile, die %@ nicht zuordnen konnte. Sie wird auf den Auszug datiert und kommt abgehakt zurück, sodass die Differenz %@ erreicht.</translation>
    </message>
    <message>
        <source>In the statement period, %@</source>
        <translation>Im Auszugszeitraum, %@</translation>
    </message>
    <message>
        <source>It’s dated in the statement period and comes back ticked.</source>
        <translation>Sie wird in den Auszugszeitraum datiert und kommt abgehakt zurück.</translation>
    </message>
    <message>
        <source>Outside the statement; it will be dated %@</source>
        <translation>Außerhalb des Auszugs; sie wird auf den %@ datiert</translation>
    </message>
    <message>
        <source>Paid to</source>
        <translation>Bezahlt an</translation>
    </message>
    <message>
        <source>Suggested from your import rules</source>
        <translation>Aus Ihren Importregeln vorgeschlagen</translation>
    </message>
    <message>
        <source>The account being reconciled</source>
        <translation>Das abzustimmende Konto</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then try again.</source>
        <translation>Es gibt keinen %@-Kurs für den %@. Fügen Sie einen unter Einstellungen → Währungen hinzu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>What the statement says</source>
        <translation>Was auf dem Auszug steht</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps are waiting for you to look over. They’re already in your books; undo any you don’t want.</source>
        <translation>
            <numerusform>%ld Änderung von KI-Apps wartet darauf, dass Sie sie durchsehen. Sie ist schon in Ihrer Buchhaltung; machen Sie sie rückgängig, wenn Sie sie nicht möchten.</numerusform>
            <numerusform>%ld Änderungen von KI-Apps warten darauf, dass Sie sie durchsehen. Sie sind schon in Ihrer Buchhaltung; machen Sie rückgängig, was Sie nicht möchten.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of these records changed again since. Undoing would also remove those later changes.</source>
        <translation>%ld dieser Datensätze wurden seitdem erneut geändert. Rückgängig machen würde auch diese späteren Änderungen entfernen.</translation>
    </message>
    <message>
        <source>Accounts &amp; tax</source>
        <translation>Konten &amp; Steuern</translation>
    </message>
    <message>
        <source>Accounts used by invoices and bills</source>
        <translation>Konten für Rechnungen und Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Added %@</source>
        <translation>%@ hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>Added %ld items</source>
        <translation>
            <numerusform>%ld Eintrag hinzugefügt</numerusform>
            <numerusform>%ld Einträge hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Agent settings</source>
        <translation>Agenteneinstellungen</translation>
    </message>
    <message>
        <source>Amounts and accounts</source>
        <translation>Beträge und Konten</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>App-Symbol</translation>
    </message>
    <message>
        <source>Bank details</source>
        <translation>Bankverbindung</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>Unternehmensdaten</translation>
    </message>
    <message>
        <source>Changed %@</source>
        <translation>%@ geändert</translation>
    </message>
    <message numerus="yes">
        <source>Changed %ld items</source>
        <translation>
            <numerusform>%ld Eintrag geändert</numerusform>
            <numerusform>%ld Einträge geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>Changed: %@</source>
        <translation>Geändert: %@</translation>
    </message>
    <message>
        <source>Closed the books through %@</source>
        <translation>Bücher bis %@ abgeschlossen</translation>
    </message>
    <message>
        <source>Closing date</source>
        <translation>Abschlussdatum</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Gutschriften</translation>
    </message>
    <message>
        <source>Edited %@</source>
        <translation>%@ bearbeitet</translation>
    </message>
    <message>
        <source>Every change to these books, yours and your AI apps’, is listed here for 90 days, and each can be undone.</source>
        <translation>Jede Änderung an dieser Buchhaltung, Ihre und die Ihrer KI-Apps, steht hier 90 Tage lang, und jede lässt sich rückgängig machen.</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Wechselkurse</translation>
    </message>
    <message>
        <source>Footer note</source>
        <translation>Fußnote</translation>
    </message>
    <message>
        <source>Held at</source>
        <translation>Verwahrt bei</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Änderungen ausblenden</translation>
    </message>
    <message>
        <source>Imported %@</source>
        <translation>%@ importiert</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>Rechnungsgestaltung</translation>
    </message>
    <message>
        <source>Invoice prefix</source>
        <translation>Rechnungspräfix</translation>
    </message>
    <message>
        <source>Issued bill %@</source>
        <translation>Eingangsrechnung %@ erfasst</translation>
    </message>
    <message>
        <source>Issued invoice %@</source>
        <translation>Rechnung %@ gestellt</translation>
    </message>
    <message>
        <source>It’s tied to another record in this change, like an invoice and its entry. Undo the whole change instead.</source>
        <translation>Sie hängt mit einem anderen Datensatz dieser Änderung zusammen, etwa eine Rechnung und ihre Buchung. Machen Sie stattdessen die ganze Änderung rückgängig.</translation>
    </message>
    <message>
        <source>Kept 90 days</source>
        <translation>90 Tage aufbewahrt</translation>
    </message>
    <message>
        <source>Kept for 90 days in your books file. Changes in a closed period can’t be undone: reverse them with a journal entry, or reopen the period.</source>
        <translation>90 Tage lang in Ihrer Buchhaltungsdatei aufbewahrt. Änderungen in einem abgeschlossenen Zeitraum lassen sich nicht rückgängig machen: Kehren Sie sie mit einer Buchung um oder öffnen Sie den Zeitraum wieder.</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Mark all reviewed</source>
        <translation>Alle als geprüft markieren</translation>
    </message>
    <message>
        <source>Mark reviewed</source>
        <translation>Als geprüft markieren</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>Nichts zu prüfen</translation>
    </message>
    <message>
        <source>Now posts</source>
        <translation>Bucht jetzt</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Only this record goes back to how it was before the change. The rest of the change stays.</source>
        <translation>Nur dieser Datensatz wird auf den Stand vor der Änderung zurückgesetzt. Der Rest der Änderung bleibt.</translation>
    </message>
    <message>
        <source>Open Reconciliation</source>
        <translation>Bankabstimmung öffnen</translation>
    </message>
    <message>
        <source>Open it where it lives; ‹ brings you back here</source>
        <translation>Dort öffnen, wo es hingehört; ‹ bringt Sie hierher zurück</translation>
    </message>
    <message>
        <source>Opening date</source>
        <translation>Eröffnungsdatum</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Erfasst</translation>
    </message>
    <message>
        <source>Recorded %@</source>
        <translation>%@ erfasst</translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries</source>
        <translation>
            <numerusform>%ld Buchung erfasst</numerusform>
            <numerusform>%ld Buchungen erfasst</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorded a payment on %@</source>
        <translation>Zahlungsausgang zu %@ erfasst</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Removed %@</source>
        <translation>%@ entfernt</translation>
    </message>
    <message numerus="yes">
        <source>Removed %ld items</source>
        <translation>
            <numerusform>%ld Eintrag entfernt</numerusform>
            <numerusform>%ld Einträge entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>Reopened the books</source>
        <translation>Bücher wieder geöffnet</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>Restored %@</source>
        <translation>%@ wiederhergestellt</translation>
    </message>
    <message>
        <source>Search number, name or amount</source>
        <translation>Nummer, Name oder Betrag suchen</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Änderungen zeigen</translation>
    </message>
    <message>
        <source>Some of these are on or before %@, when the books are closed. Reopen the period to undo them; undo the others one by one.</source>
        <translation>Einige davon liegen am oder vor dem %@, bis zu dem die Bücher abgeschlossen sind. Öffnen Sie den Zeitraum wieder, um sie rückgängig zu machen; machen Sie die anderen einzeln rückgängig.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Tax ID on invoices</source>
        <translation>USt-IdNr. auf Rechnungen</translation>
    </message>
    <message>
        <source>Tax settings</source>
        <translation>Steuereinstellungen</translation>
    </message>
    <message>
        <source>This change can’t be read any more.</source>
        <translation>Diese Änderung lässt sich nicht mehr lesen.</translation>
    </message>
    <message>
        <source>This change was already undone.</source>
        <translation>Diese Änderung wurde bereits rückgängig gemacht.</translation>
    </message>
    <message>
        <source>This touches %@, and the books are closed through %@. Reopen the period to undo it.</source>
        <translation>Das betrifft den %@, und die Bücher sind bis %@ abgeschlossen. Öffnen Sie den Zeitraum wieder, um es rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Try another kind or person, or clear the search.</source>
        <translation>Versuchen Sie eine andere Art oder Person oder leeren Sie die Suche.</translation>
    </message>
    <message>
        <source>Try another word, kind or person.</source>
        <translation>Versuchen Sie ein anderes Wort, eine andere Art oder Person.</translation>
    </message>
    <message>
        <source>Undid: %@</source>
        <translation>Rückgängig: %@</translation>
    </message>
    <message>
        <source>Undo all %ld</source>
        <translation>Alle %ld rückgängig machen</translation>
    </message>
    <message>
        <source>Undo puts %@ back the way it was, as one new change you can redo.</source>
        <translation>Rückgängig setzt %@ auf den vorherigen Stand zurück, als eine neue Änderung, die Sie wiederholen können.</translation>
    </message>
    <message>
        <source>Undo puts every record back the way it was, as one new change you can redo.</source>
        <translation>Rückgängig setzt jeden Datensatz auf den vorherigen Stand zurück, als eine neue Änderung, die Sie wiederholen können.</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Diese Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Undo this one</source>
        <translation>Nur diesen rückgängig machen</translation>
    </message>
    <message>
        <source>Undone by %@ at %@</source>
        <translation>Von %@ um %@ rückgängig gemacht</translation>
    </message>
    <message>
        <source>Undone by you at %@</source>
        <translation>Von Ihnen um %@ rückgängig gemacht</translation>
    </message>
    <message>
        <source>Void reason</source>
        <translation>Stornogrund</translation>
    </message>
    <message>
        <source>Voided %@</source>
        <translation>%@ storniert</translation>
    </message>
    <message>
        <source>Workspace name</source>
        <translation>Name der Buchhaltung</translation>
    </message>
    <message>
        <source>You asked</source>
        <translation>Ihre Bitte</translation>
    </message>
    <message>
        <source>and %ld more · Show all</source>
        <translation>und %ld weitere · Alle zeigen</translation>
    </message>
    <message>
        <source>in the chat</source>
        <translation>im Chat</translation>
    </message>
    <message numerus="yes">
        <source>in the chat · %ld changes</source>
        <translation>
            <numerusform>im Chat · %ld Änderung</numerusform>
            <numerusform>im Chat · %ld Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>this record</source>
        <translation>diesen Datensatz</translation>
    </message>
    <message>
        <source>with its entry</source>
        <translation>mit zugehöriger Buchung</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>%@ is already used by another series. Pick another prefix so numbers never clash.</source>
        <translation>%@ wird bereits von einem anderen Nummernkreis verwendet. Wählen Sie ein anderes Präfix, damit sich Nummern nie überschneiden.</translation>
    </message>
    <message numerus="yes">
        <source>%ld documents</source>
        <translation>
            <numerusform>%ld Dokument</numerusform>
            <numerusform>%ld Dokumente</numerusform>
        </translation>
    </message>
    <message>
        <source>A rate entered for a date replaces any rate for that currency on the same day. Removing a rate doesn’t change entries already recorded with it.</source>
        <translation>Ein für ein Datum eingegebener Kurs ersetzt jeden Kurs dieser Währung am selben Tag. Das Entfernen eines Kurses ändert keine Buchungen, die bereits damit erfasst wurden.</translation>
    </message>
    <message>
        <source>Add %@ rate</source>
        <translation>Kurs für %@ hinzufügen</translation>
    </message>
    <message>
        <source>Add a rate so amounts in %@ can be shown in %@.</source>
        <translation>Fügen Sie einen Kurs hinzu, damit Beträge in %@ in %@ angezeigt werden können.</translation>
    </message>
    <message>
        <source>Add rate</source>
        <translation>Kurs hinzufügen</translation>
    </message>
    <message>
        <source>Adds the year, e.g. INV-2027-0001, and restarts at 1 every year.</source>
        <translation>Fügt das Jahr hinzu, z. B. INV-2027-0001, und beginnt jedes Jahr wieder bei 1.</translation>
    </message>
    <message>
        <source>Closing the books</source>
        <translation>Abschluss der Bücher</translation>
    </message>
    <message>
        <source>Couldn’t remove the rate</source>
        <translation>Kurs konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Couldn’t save the rate</source>
        <translation>Kurs konnte nicht gesichert werden</translation>
    </message>
    <message>
        <source>Currencies in use</source>
        <translation>Verwendete Währungen</translation>
    </message>
    <message>
        <source>Drafts have no number: an invoice or credit note gets the next number when it’s issued, so deleting a draft never leaves a gap. Quotes are numbered when they’re made, because they’re sent as drafts.</source>
        <translation>Entwürfe haben keine Nummer: Eine Rechnung oder Gutschrift erhält die nächste Nummer beim Stellen, daher hinterlässt das Löschen eines Entwurfs nie eine Lücke. Angebote werden beim Anlegen nummeriert, da sie als Entwürfe versandt werden.</translation>
    </message>
    <message>
        <source>Enter a rate above zero.</source>
        <translation>Geben Sie einen Kurs über null ein.</translation>
    </message>
    <message>
        <source>Enter a whole number, %ld or higher.</source>
        <translation>Geben Sie eine ganze Zahl ab %ld ein.</translation>
    </message>
    <message>
        <source>Entries already recorded keep their own rate. Reports and revaluations on that day use the rate before it, if there is one.</source>
        <translation>Bereits erfasste Buchungen behalten ihren eigenen Kurs. Berichte und Neubewertungen an diesem Tag verwenden den Kurs davor, falls es einen gibt.</translation>
    </message>
    <message>
        <source>Every account, invoice and bill can use any currency below. Reports, budgets and goals are shown in your reporting currency.</source>
        <translation>Jedes Konto, jede Rechnung und jede Eingangsrechnung kann jede der folgenden Währungen verwenden. Berichte, Budgets und Ziele werden in Ihrer Berichtswährung angezeigt.</translation>
    </message>
    <message>
        <source>Give it a prefix, like INV-.</source>
        <translation>Geben Sie ein Präfix an, etwa INV-.</translation>
    </message>
    <message>
        <source>How new invoices, bills and journal entries are numbered. Numbers never repeat, which tax offices in most countries require.</source>
        <translation>Wie neue Rechnungen, Eingangsrechnungen und Buchungen nummeriert werden. Nummern wiederholen sich nie, wie es Finanzämter in den meisten Ländern verlangen.</translation>
    </message>
    <message>
        <source>Last %@</source>
        <translation>Zuletzt %@</translation>
    </message>
    <message>
        <source>Locks a finished period so nothing on or before the date can change. Reopen it to fix something.</source>
        <translation>Sperrt einen abgeschlossenen Zeitraum, damit sich bis einschließlich zum Datum nichts ändern kann. Öffnen Sie ihn wieder, um etwas zu korrigieren.</translation>
    </message>
    <message>
        <source>Month-end revaluation and reports use the %@ rate (%@) until you add one. Rates come from you; Kelvo never fetches them.</source>
        <translation>Monatsend-Neubewertung und Berichte verwenden den Kurs vom %@ (%@), bis Sie einen hinzufügen. Kurse kommen von Ihnen; Kelvo ruft sie nie ab.</translation>
    </message>
    <message>
        <source>No %@ rate for %@ yet</source>
        <translation>Noch kein %@-Kurs für %@</translation>
    </message>
    <message>
        <source>No rate yet</source>
        <translation>Noch kein Kurs</translation>
    </message>
    <message>
        <source>Numbers only move forward. The lowest it takes is %ld.</source>
        <translation>Nummern gehen nur vorwärts. Der niedrigste mögliche Wert ist %ld.</translation>
    </message>
    <message>
        <source>Pick a currency other than %@.</source>
        <translation>Wählen Sie eine andere Währung als %@.</translation>
    </message>
    <message>
        <source>Rate history</source>
        <translation>Kursverlauf</translation>
    </message>
    <message>
        <source>Remove the %@ rate for %@?</source>
        <translation>Den %@-Kurs vom %@ entfernen?</translation>
    </message>
    <message>
        <source>Remove this rate</source>
        <translation>Diesen Kurs entfernen</translation>
    </message>
    <message>
        <source>Reopen the books to change this.</source>
        <translation>Öffnen Sie die Bücher wieder, um dies zu ändern.</translation>
    </message>
    <message>
        <source>Reporting currency · %@</source>
        <translation>Berichtswährung · %@</translation>
    </message>
    <message>
        <source>Set the day your opening balances are dated. Reports show “—” for anything earlier.</source>
        <translation>Legen Sie den Tag fest, auf den Ihre Eröffnungssalden datiert sind. Berichte zeigen „—“ für alles davor.</translation>
    </message>
    <message>
        <source>Set when the books were created. Rates read as the weaker currency per 1 of the stronger.</source>
        <translation>Beim Anlegen der Bücher festgelegt. Kurse lesen sich als schwächere Währung pro 1 der stärkeren.</translation>
    </message>
    <message>
        <source>Start again each year</source>
        <translation>Jedes Jahr neu beginnen</translation>
    </message>
    <message>
        <source>Starts on %@. Until then numbers continue as they are.</source>
        <translation>Beginnt am %@. Bis dahin laufen die Nummern weiter wie bisher.</translation>
    </message>
    <message>
        <source>Stored on this computer only</source>
        <translation>Nur auf diesem Computer gespeichert</translation>
    </message>
    <message>
        <source>The next number can only move forward. AI apps use the same series, so an invoice drafted by an agent gets the next number like any other.</source>
        <translation>Die nächste Nummer kann nur vorwärts gehen. KI-Apps verwenden dieselben Nummernkreise, daher erhält eine von einem Agenten entworfene Rechnung die nächste Nummer wie jede andere.</translation>
    </message>
    <message>
        <source>Type it the other way round</source>
        <translation>Andersherum eingeben</translation>
    </message>
    <message>
        <source>When your year starts, and how far the books are locked.</source>
        <translation>Wann Ihr Jahr beginnt und bis wann die Bücher gesperrt sind.</translation>
    </message>
    <message>
        <source>Your books start the next day, %@. Reports show “—” for anything earlier.</source>
        <translation>Ihre Buchhaltung beginnt am Folgetag, dem %@. Berichte zeigen „—“ für alles davor.</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>Über Kelvo</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Backup &amp; sharing</source>
        <translation>Sicherung &amp; Teilen</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Unternehmen</translation>
    </message>
    <message>
        <source>Data &amp; AI</source>
        <translation>Daten &amp; KI</translation>
    </message>
    <message>
        <source>Language &amp; region</source>
        <translation>Sprache &amp; Region</translation>
    </message>
    <message>
        <source>Privacy &amp; security</source>
        <translation>Datenschutz &amp; Sicherheit</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Next number</source>
        <translation>Nächste Nummer</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message numerus="yes">
        <source>%ld minutes</source>
        <translation>
            <numerusform>%ld Minute</numerusform>
            <numerusform>%ld Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>AI apps</source>
        <translation>KI-Apps</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Anyone with this computer could read your books from its disk. Keep your home folder on an encrypted disk.</source>
        <translation>Wer diesen Computer hat, könnte Ihre Bücher von der Festplatte lesen. Legen Sie Ihren Persönlichen Ordner auf eine verschlüsselte Festplatte.</translation>
    </message>
    <message>
        <source>Asks for your login password when Kelvo opens. Nothing new to remember and nothing to lose.</source>
        <translation>Fragt beim Öffnen von Kelvo nach Ihrem Anmeldepasswort. Nichts Neues zu merken und nichts zu verlieren.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Coming back always asks first.</source>
        <translation>Beim Zurückkehren wird immer zuerst gefragt.</translation>
    </message>
    <message>
        <source>Disk encryption</source>
        <translation>Festplattenverschlüsselung</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Forget: it asks again next time</source>
        <translation>Vergessen: fragt beim nächsten Mal erneut</translation>
    </message>
    <message>
        <source>Kelvo can’t check passwords on this computer, so it can’t be locked.</source>
        <translation>Kelvo kann auf diesem Computer keine Passwörter prüfen und daher nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Lock Kelvo with your login password</source>
        <translation>Kelvo mit Ihrem Anmeldepasswort sperren</translation>
    </message>
    <message>
        <source>Lock after</source>
        <translation>Sperren nach</translation>
    </message>
    <message>
        <source>Lock when the computer sleeps or the screen locks</source>
        <translation>Sperren, wenn der Computer ruht oder der Bildschirm gesperrt wird</translation>
    </message>
    <message>
        <source>Never while open</source>
        <translation>Nie, solange geöffnet</translation>
    </message>
    <message>
        <source>New AI apps ask before they connect</source>
        <translation>Neue KI-Apps fragen vor dem Verbinden</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>PDFs can be locked with a password from the Export sheet, or by your agent. Send the password separately.</source>
        <translation>PDFs lassen sich im Export-Fenster oder von Ihrem Agenten mit einem Passwort sperren. Senden Sie das Passwort getrennt.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>The first time an app connects, Kelvo asks you to allow it, and remembers which program it was. Another program using the same name asks again.</source>
        <translation>Wenn sich eine App zum ersten Mal verbindet, fragt Kelvo Sie um Erlaubnis und merkt sich das Programm. Ein anderes Programm mit demselben Namen fragt erneut.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>When Kelvo hasn’t been used for this long</source>
        <translation>Wenn Kelvo so lange nicht benutzt wurde</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. These keep them private when someone else is at your desk, when your computer is lost, and when an AI app asks to connect.</source>
        <translation>Ihre Bücher sind eine Datei auf diesem Computer. Diese Einstellungen schützen sie, wenn jemand anderes an Ihrem Platz sitzt, wenn Ihr Computer verloren geht und wenn eine KI-App sich verbinden möchte.</translation>
    </message>
    <message>
        <source>Your books, backups and exports are encrypted on disk whenever this computer is off or locked.</source>
        <translation>Ihre Bücher, Sicherungen und Exporte sind auf der Festplatte verschlüsselt, solange dieser Computer aus oder gesperrt ist.</translation>
    </message>
    <message>
        <source>A setup to review or changes to approve, when Kelvo isn’t in front</source>
        <translation>Eine Einrichtung zum Prüfen oder Änderungen zum Freigeben, wenn Kelvo nicht im Vordergrund ist</translation>
    </message>
    <message>
        <source>Agent changes to review</source>
        <translation>Agentenänderungen zum Prüfen</translation>
    </message>
    <message>
        <source>Agent waiting for you</source>
        <translation>Agent wartet auf Sie</translation>
    </message>
    <message>
        <source>Bills to pay</source>
        <translation>Zu zahlende Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Changes an agent made while Kelvo isn’t in front</source>
        <translation>Änderungen eines Agenten, während Kelvo nicht im Vordergrund ist</translation>
    </message>
    <message>
        <source>Close last month</source>
        <translation>Letzten Monat abschließen</translation>
    </message>
    <message>
        <source>Day after · overdue</source>
        <translation>Tag danach · überfällig</translation>
    </message>
    <message>
        <source>Days before a bill’s due date, so it’s paid on time</source>
        <translation>Tage vor dem Fälligkeitsdatum einer Eingangsrechnung, damit sie pünktlich bezahlt wird</translation>
    </message>
    <message>
        <source>Days before a bond or deposit matures or a coupon is paid, and when a price is a month old</source>
        <translation>Tage vor Fälligkeit einer Anleihe oder Einlage oder einer Kuponzahlung, und wenn ein Kurs einen Monat alt ist</translation>
    </message>
    <message>
        <source>Days before a quote’s valid-until date, while the customer can still say yes</source>
        <translation>Tage vor dem Gültigkeitsende eines Angebots, solange der Kunde noch zusagen kann</translation>
    </message>
    <message>
        <source>Days before filing and paying dates from your tax codes, with what’s owed so far</source>
        <translation>Tage vor Melde- und Zahlungsterminen Ihrer Steuerschlüssel, mit dem bisher geschuldeten Betrag</translation>
    </message>
    <message>
        <source>Days before the due date, to send the customer a reminder, and the day after if it’s still unpaid</source>
        <translation>Tage vor dem Fälligkeitsdatum, um den Kunden zu erinnern, und am Tag danach, wenn noch offen</translation>
    </message>
    <message>
        <source>Every reminder arrives at this time on its day</source>
        <translation>Jede Erinnerung kommt an ihrem Tag zu dieser Uhrzeit</translation>
    </message>
    <message>
        <source>If last month isn’t closed yet: reconcile the banks and lock it</source>
        <translation>Wenn der letzte Monat noch offen ist: Banken abstimmen und sperren</translation>
    </message>
    <message>
        <source>Invoices customers owe</source>
        <translation>Offene Kundenrechnungen</translation>
    </message>
    <message>
        <source>Kelvo reminds you before money is due and when an agent is waiting, even when it isn’t in front. One place for every reminder; notifications stay on this computer.</source>
        <translation>Kelvo erinnert Sie, bevor Geld fällig wird und wenn ein Agent wartet, auch wenn es nicht im Vordergrund ist. Ein Ort für jede Erinnerung; Mitteilungen bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Money due</source>
        <translation>Fällige Beträge</translation>
    </message>
    <message>
        <source>On the %@</source>
        <translation>Am %@</translation>
    </message>
    <message>
        <source>On the day</source>
        <translation>Am Tag selbst</translation>
    </message>
    <message>
        <source>Quotes about to expire</source>
        <translation>Bald ablaufende Angebote</translation>
    </message>
    <message>
        <source>Ready to make or confirm</source>
        <translation>Bereit zum Erstellen oder Bestätigen</translation>
    </message>
    <message>
        <source>Remind me at</source>
        <translation>Erinnern um</translation>
    </message>
    <message>
        <source>Repeating invoices and bills to make, entries waiting as drafts, and items set to remind you: the day before or on the day</source>
        <translation>Wiederkehrende Rechnungen und Eingangsrechnungen zum Erstellen, Buchungen als Entwürfe und Posten mit Erinnerung: am Vortag oder am Tag selbst</translation>
    </message>
    <message>
        <source>Tax deadlines</source>
        <translation>Steuerfristen</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Your desktop decides whether Kelvo may show notifications. Change that any time in its notification settings.</source>
        <translation>Ihre Arbeitsumgebung entscheidet, ob Kelvo Mitteilungen zeigen darf. Ändern Sie das jederzeit in deren Mitteilungseinstellungen.</translation>
    </message>
    <message>
        <source>AI replies</source>
        <translation>KI-Antworten</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>App-Sprache</translation>
    </message>
    <message>
        <source>App language · %@</source>
        <translation>App-Sprache · %@</translation>
    </message>
    <message>
        <source>Calendar and weekly totals</source>
        <translation>Kalender und Wochensummen</translation>
    </message>
    <message>
        <source>Chat, report analysis and agent notes are written in</source>
        <translation>Sprache von Chat, Berichtsanalyse und Agentennotizen</translation>
    </message>
    <message>
        <source>Currently %@</source>
        <translation>Derzeit %@</translation>
    </message>
    <message>
        <source>Formats &amp; documents</source>
        <translation>Formate &amp; Dokumente</translation>
    </message>
    <message>
        <source>How amounts are written</source>
        <translation>Wie Beträge geschrieben werden</translation>
    </message>
    <message>
        <source>Invoice &amp; document language</source>
        <translation>Sprache von Rechnungen &amp; Dokumenten</translation>
    </message>
    <message>
        <source>Language only changes the app for you. Your books, amounts and reports stay the same.</source>
        <translation>Die Sprache ändert nur die App für Sie. Ihre Bücher, Beträge und Berichte bleiben gleich.</translation>
    </message>
    <message>
        <source>New invoices use the contact’s language, else this</source>
        <translation>Neue Rechnungen verwenden die Sprache des Kontakts, sonst diese</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Same as app</source>
        <translation>Wie die App</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>Woche beginnt am</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphit</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>How Kelvo looks on this computer. Your books and exports aren’t affected.</source>
        <translation>Wie Kelvo auf diesem Computer aussieht. Ihre Bücher und Exporte bleiben unberührt.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>The main button, what’s selected, switches and focus.</source>
        <translation>Hauptschaltfläche, Auswahl, Schalter und Fokus.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>AI agents run on your computer and see your books only through the access you allow in Settings → AI agents.</source>
        <translation>KI-Agenten laufen auf Ihrem Computer und sehen Ihre Bücher nur mit dem Zugriff, den Sie unter Einstellungen → KI-Agenten erlauben.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Download it from the page that opens and install it as you installed Kelvo. Your books aren’t touched.</source>
        <translation>Laden Sie es von der Seite, die sich öffnet, und installieren Sie es wie Kelvo. Ihre Bücher bleiben unberührt.</translation>
    </message>
    <message>
        <source>Once a day. Kelvo only reads the version number; nothing about your books is sent.</source>
        <translation>Einmal am Tag. Kelvo liest nur die Versionsnummer; nichts über Ihre Bücher wird gesendet.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Released %@</source>
        <translation>Veröffentlicht am %@</translation>
    </message>
    <message>
        <source>Settings gather the business, currencies, fiscal year, numbering, language, privacy, notifications and appearance in one place</source>
        <translation>Die Einstellungen bündeln Unternehmen, Währungen, Geschäftsjahr, Nummerierung, Sprache, Datenschutz, Mitteilungen und Erscheinungsbild an einem Ort</translation>
    </message>
    <message>
        <source>Tax figures are worked out from what you record. They aren’t tax advice.</source>
        <translation>Steuerzahlen werden aus Ihren Buchungen berechnet. Sie sind keine Steuerberatung.</translation>
    </message>
    <message>
        <source>The app lock and its idle time are set under Privacy &amp; security</source>
        <translation>Die App-Sperre und ihre Wartezeit stellen Sie unter Datenschutz &amp; Sicherheit ein</translation>
    </message>
    <message>
        <source>This build doesn’t check for updates</source>
        <translation>Diese Version sucht nicht nach Updates</translation>
    </message>
    <message>
        <source>Version %@ (%@)</source>
        <translation>Version %@ (%@)</translation>
    </message>
    <message>
        <source>Version, updates and what’s new.</source>
        <translation>Version, Updates und Neuerungen.</translation>
    </message>
    <message>
        <source>What’s new in %@</source>
        <translation>Neu in %@</translation>
    </message>
    <message>
        <source>You have %@</source>
        <translation>Sie haben %@</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. Kelvo has no account and no server, and sends nothing about them anywhere.</source>
        <translation>Ihre Bücher sind eine Datei auf diesem Computer. Kelvo hat kein Konto und keinen Server und sendet nichts darüber irgendwohin.</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Sie sind auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Agent replies are written in</source>
        <translation>Agentenantworten sind auf</translation>
    </message>
    <message>
        <source>Always, whatever you choose: agents can’t change closed periods, they void or reverse posted entries instead of deleting them, and they never move money. Kelvo isn’t connected to any bank.</source>
        <translation>Immer, was Sie auch wählen: Agenten können abgeschlossene Zeiträume nicht ändern, sie stornieren oder kehren gebuchte Buchungen um, statt sie zu löschen, und sie bewegen nie Geld. Kelvo ist mit keiner Bank verbunden.</translation>
    </message>
    <message>
        <source>Applies to every app with full access, and to the chat in Kelvo whichever model runs it. Read-only apps can look but not change anything.</source>
        <translation>Gilt für jede App mit Vollzugriff und für den Chat in Kelvo, egal welches Modell ihn ausführt. Apps mit Lesezugriff können schauen, aber nichts ändern.</translation>
    </message>
    <message>
        <source>Apps &amp; permissions</source>
        <translation>Apps &amp; Berechtigungen</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Erst fragen</translation>
    </message>
    <message>
        <source>Chat with your books inside Kelvo, or connect your own AI app. Every change an AI makes is marked with an AI badge and can be undone in Activity.</source>
        <translation>Chatten Sie in Kelvo mit Ihren Büchern oder verbinden Sie Ihre eigene KI-App. Jede Änderung einer KI ist mit einem KI-Abzeichen markiert und kann unter Aktivität rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Connected apps</source>
        <translation>Verbundene Apps</translation>
    </message>
    <message>
        <source>Connected · last used %@</source>
        <translation>Verbunden · zuletzt verwendet %@</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>Vollzugriff</translation>
    </message>
    <message>
        <source>No app has connected yet. Connect one with the set-up of its MCP servers, then ask it something about your books.</source>
        <translation>Noch keine App verbunden. Verbinden Sie eine über die Einrichtung ihrer MCP-Server und fragen Sie sie dann etwas zu Ihren Büchern.</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Nur lesen</translation>
    </message>
    <message>
        <source>Set in Language &amp; region</source>
        <translation>Unter Sprache &amp; Region festgelegt</translation>
    </message>
    <message>
        <source>What agents see, and how they answer.</source>
        <translation>Was Agenten sehen und wie sie antworten.</translation>
    </message>
    <message>
        <source>What full access allows</source>
        <translation>Was Vollzugriff erlaubt</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Automatische Sicherungen</translation>
    </message>
    <message>
        <source>Backed up just now</source>
        <translation>Gerade gesichert</translation>
    </message>
    <message>
        <source>Branded PDF: cover, commentary and the main reports</source>
        <translation>PDF im eigenen Design: Deckblatt, Kommentar und die wichtigsten Berichte</translation>
    </message>
    <message>
        <source>CSV of every line, for spreadsheets or another accounting app</source>
        <translation>CSV aller Zeilen, für Tabellen oder eine andere Buchhaltungs-App</translation>
    </message>
    <message>
        <source>Couldn’t restore</source>
        <translation>Wiederherstellen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Everything: accounts, entries, settings and history. Importing merges by ID, so nothing is duplicated.</source>
        <translation>Alles: Konten, Buchungen, Einstellungen und Verlauf. Beim Import wird nach ID zusammengeführt, nichts wird doppelt.</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>Import &amp; merge…</source>
        <translation>Importieren und zusammenführen…</translation>
    </message>
    <message>
        <source>Month-end pack</source>
        <translation>Monatsabschluss-Paket</translation>
    </message>
    <message>
        <source>One a day, in “%@”. The newest 30 are kept.</source>
        <translation>Eine pro Tag, in „%@“. Die neuesten 30 bleiben erhalten.</translation>
    </message>
    <message>
        <source>Restore from a backup</source>
        <translation>Aus einer Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Diese Sicherung wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <source>Restoring replaces your books with the backup, as one change you can undo in Activity. Today’s books are backed up first.</source>
        <translation>Die Wiederherstellung ersetzt Ihre Bücher durch die Sicherung, als eine Änderung, die Sie unter Aktivität rückgängig machen können. Die heutigen Bücher werden zuerst gesichert.</translation>
    </message>
    <message>
        <source>These books aren’t saved to disk.</source>
        <translation>Diese Bücher sind nicht auf der Festplatte gespeichert.</translation>
    </message>
    <message>
        <source>Workspace file · .%@</source>
        <translation>Buchhaltungsdatei · .%@</translation>
    </message>
    <message>
        <source>Your books live only on this computer. To share with your accountant or a partner, export a file. They import it into their own copy of the app.</source>
        <translation>Ihre Bücher liegen nur auf diesem Computer. Um sie mit Ihrer Buchhaltung oder einem Partner zu teilen, exportieren Sie eine Datei. Diese wird in die eigene Kopie der App importiert.</translation>
    </message>
    <message>
        <source>Your books will be replaced with this backup. You can undo it in Activity.</source>
        <translation>Ihre Bücher werden durch diese Sicherung ersetzt. Sie können das unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>%@ Setup files</source>
        <translation>%@ Einrichtungsdateien</translation>
    </message>
    <message>
        <source>%@ asked you something</source>
        <translation>%@ hat Sie etwas gefragt</translation>
    </message>
    <message>
        <source>%@ connected · setup changes wait for your approval</source>
        <translation>%@ verbunden · Änderungen der Einrichtung warten auf Ihre Freigabe</translation>
    </message>
    <message>
        <source>%@ is set up. %@ did most of it; you approved it.</source>
        <translation>%@ ist eingerichtet. %@ hat das meiste erledigt; Sie haben es freigegeben.</translation>
    </message>
    <message>
        <source>%@ is set up. Everything from here is ordinary bookkeeping.</source>
        <translation>%@ ist eingerichtet. Ab jetzt ist alles ganz normale Buchhaltung.</translation>
    </message>
    <message>
        <source>%@ is working on your books</source>
        <translation>%@ arbeitet an Ihrer Buchhaltung</translation>
    </message>
    <message>
        <source>%@ may be waiting for your answer</source>
        <translation>%@ wartet vielleicht auf Ihre Antwort</translation>
    </message>
    <message>
        <source>%@, books start %@</source>
        <translation>%@, Buchhaltung beginnt am %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts · optional review: rename, add or archive any to match your business.</source>
        <translation>
            <numerusform>%ld Konto · optionale Prüfung: Benennen Sie Konten um, fügen Sie welche hinzu oder archivieren Sie sie, passend zu Ihrem Unternehmen.</numerusform>
            <numerusform>%ld Konten · optionale Prüfung: Benennen Sie Konten um, fügen Sie welche hinzu oder archivieren Sie sie, passend zu Ihrem Unternehmen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 · It reads</source>
        <translation>1 · Es liest</translation>
    </message>
    <message>
        <source>2 · It asks</source>
        <translation>2 · Es fragt</translation>
    </message>
    <message>
        <source>3 · You approve</source>
        <translation>3 · Sie geben frei</translation>
    </message>
    <message>
        <source>A new business: nothing to bring over. The first entry is the first day.</source>
        <translation>Ein neues Unternehmen: nichts zu übernehmen. Die erste Buchung ist der erste Tag.</translation>
    </message>
    <message>
        <source>Add business details</source>
        <translation>Unternehmensdaten hinzufügen</translation>
    </message>
    <message>
        <source>Add my recurring items: rent, payroll, subscriptions and retainers. Ask me what repeats and how often.</source>
        <translation>Lege meine wiederkehrenden Posten an: Miete, Gehälter, Abonnements und Pauschalhonorare. Frag mich, was sich wiederholt und wie oft.</translation>
    </message>
    <message>
        <source>Add recurring item</source>
        <translation>Wiederkehrenden Posten hinzufügen</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Fast geschafft</translation>
    </message>
    <message>
        <source>Answer in the chat and it carries on.</source>
        <translation>Antworten Sie im Chat, dann macht es weiter.</translation>
    </message>
    <message>
        <source>Ask %@</source>
        <translation>%@ fragen</translation>
    </message>
    <message>
        <source>Ask %@ to finish it</source>
        <translation>%@ bitten, es fertigzustellen</translation>
    </message>
    <message>
        <source>Ask me about anything you can’t tell from them, then send everything in one propose_setup: accounts, opening balances, contacts, tax codes and business details.</source>
        <translation>Frag mich nach allem, was daraus nicht hervorgeht, und schick dann alles in einem propose_setup: Konten, Eröffnungssalden, Kontakte, Steuerschlüssel und Unternehmensdaten.</translation>
    </message>
    <message>
        <source>Ask me for my last balance sheet, bank statements or old chart of accounts.</source>
        <translation>Frag mich nach meiner letzten Bilanz, Kontoauszügen oder meinem alten Kontenplan.</translation>
    </message>
    <message>
        <source>Balances, accounts, contacts and tax from your files.</source>
        <translation>Salden, Konten, Kontakte und Steuern aus Ihren Dateien.</translation>
    </message>
    <message>
        <source>Bank and card accounts</source>
        <translation>Bank- und Kartenkonten</translation>
    </message>
    <message>
        <source>By %@ [month]</source>
        <translation>Bis %@</translation>
    </message>
    <message>
        <source>By %@</source>
        <translation>Von %@</translation>
    </message>
    <message>
        <source>CSV, Excel or PDF from your bank</source>
        <translation>CSV, Excel oder PDF Ihrer Bank</translation>
    </message>
    <message>
        <source>Call get_setup first.</source>
        <translation>Ruf zuerst get_setup auf.</translation>
    </message>
    <message>
        <source>Cash, revenue or runway</source>
        <translation>Liquidität, Umsatz oder Reichweite</translation>
    </message>
    <message>
        <source>Check what’s left</source>
        <translation>Rest prüfen</translation>
    </message>
    <message>
        <source>Checked against the books before it reached you</source>
        <translation>Vor der Übergabe mit der Buchhaltung abgeglichen</translation>
    </message>
    <message>
        <source>Choose files…</source>
        <translation>Dateien wählen…</translation>
    </message>
    <message>
        <source>Choose the files your agent should read: balance sheet, statements, chart of accounts</source>
        <translation>Wählen Sie die Dateien, die Ihr Agent lesen soll: Bilanz, Kontoauszüge, Kontenplan</translation>
    </message>
    <message>
        <source>Command and arguments (stdio):</source>
        <translation>Befehl und Argumente (stdio):</translation>
    </message>
    <message>
        <source>Connect your agent</source>
        <translation>Agent verbinden</translation>
    </message>
    <message>
        <source>Connect your agent once, hand it your old balance sheet, bank statements or chart of accounts, and it does the rest. It asks you when something needs your say, and you approve what it changes.</source>
        <translation>Verbinden Sie Ihren Agenten einmal, geben Sie ihm Ihre alte Bilanz, Kontoauszüge oder Ihren Kontenplan, und er erledigt den Rest. Er fragt Sie, wenn etwas Ihre Entscheidung braucht, und Sie geben frei, was er ändert.</translation>
    </message>
    <message>
        <source>Copied: paste it in %@</source>
        <translation>Kopiert: in %@ einfügen</translation>
    </message>
    <message>
        <source>Copy for %@</source>
        <translation>Für %@ kopieren</translation>
    </message>
    <message>
        <source>Couldn’t add the files</source>
        <translation>Die Dateien konnten nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Drop files here, or choose them</source>
        <translation>Dateien hier ablegen oder auswählen</translation>
    </message>
    <message>
        <source>Drop last year’s balance sheet, bank statements, an old chart of accounts or a client list. Your agent reads them, asks you about anything it can’t tell, and sends the whole setup for you to approve.</source>
        <translation>Legen Sie die Bilanz des Vorjahres, Kontoauszüge, einen alten Kontenplan oder eine Kundenliste ab. Ihr Agent liest sie, fragt Sie nach allem, was er nicht erkennen kann, und schickt die ganze Einrichtung zur Freigabe.</translation>
    </message>
    <message>
        <source>Enter opening balances</source>
        <translation>Eröffnungssalden eingeben</translation>
    </message>
    <message>
        <source>Every transaction since the business began is in the books.</source>
        <translation>Jeder Vorgang seit Gründung des Unternehmens steht in der Buchhaltung.</translation>
    </message>
    <message numerus="yes">
        <source>Every transaction since the business began is in the books: %ld entries from %@.</source>
        <translation>
            <numerusform>Jeder Vorgang seit Gründung des Unternehmens steht in der Buchhaltung: %ld Buchung ab %@.</numerusform>
            <numerusform>Jeder Vorgang seit Gründung des Unternehmens steht in der Buchhaltung: %ld Buchungen ab %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel, PDF, CSV or images · copied to “%@” next to your books</source>
        <translation>Excel, PDF, CSV oder Bilder · kopiert nach „%@“ neben Ihrer Buchhaltung</translation>
    </message>
    <message>
        <source>Fill in my business details: legal name, address and tax ID. Ask me for anything you don’t know.</source>
        <translation>Trag meine Unternehmensdaten ein: offizieller Name, Adresse und USt-IdNr. Frag mich nach allem, was unklar ist.</translation>
    </message>
    <message>
        <source>Full history brought in</source>
        <translation>Vollständige Historie übernommen</translation>
    </message>
    <message>
        <source>Go straight to the checklist</source>
        <translation>Direkt zur Checkliste</translation>
    </message>
    <message>
        <source>Go to Overview</source>
        <translation>Zur Übersicht</translation>
    </message>
    <message>
        <source>Hand it your files</source>
        <translation>Dateien übergeben</translation>
    </message>
    <message>
        <source>Hand your agent what you have</source>
        <translation>Geben Sie Ihrem Agenten, was Sie haben</translation>
    </message>
    <message>
        <source>Help me enter opening balances as of %@. Ask me for each bank, card and loan balance, or read my last balance sheet, then send them in propose_setup.</source>
        <translation>Hilf mir, die Eröffnungssalden zum %@ einzugeben. Frag mich nach jedem Bank-, Karten- und Kreditsaldo oder lies meine letzte Bilanz und schick sie dann in propose_setup.</translation>
    </message>
    <message>
        <source>How your books begin: pick the one that’s true for you.</source>
        <translation>Wie Ihre Buchhaltung beginnt: Wählen Sie, was auf Sie zutrifft.</translation>
    </message>
    <message>
        <source>It works in the chat on the right. Answer its questions there; this page shows what’s done. Nothing changes until you approve.</source>
        <translation>Es arbeitet im Chat rechts. Beantworten Sie dort seine Fragen; diese Seite zeigt, was erledigt ist. Nichts ändert sich, bevor Sie freigeben.</translation>
    </message>
    <message>
        <source>Items: %ld</source>
        <translation>Posten: %ld</translation>
    </message>
    <message>
        <source>Its progress shows here as it works.</source>
        <translation>Sein Fortschritt erscheint hier, während es arbeitet.</translation>
    </message>
    <message>
        <source>Last heard from %@ %@</source>
        <translation>Zuletzt von %@ gehört: %@</translation>
    </message>
    <message>
        <source>Left out: %@ (moved or deleted).</source>
        <translation>Ausgelassen: %@ (verschoben oder gelöscht).</translation>
    </message>
    <message>
        <source>Let your AI agent set up your books</source>
        <translation>Lassen Sie Ihren KI-Agenten Ihre Buchhaltung einrichten</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Logo, legal name, address and tax ID. Shown on every invoice and report.</source>
        <translation>Logo, offizieller Name, Adresse und USt-IdNr. Erscheint auf jeder Rechnung und jedem Bericht.</translation>
    </message>
    <message>
        <source>Look it over, then apply it, or discard it and ask for another.</source>
        <translation>Sehen Sie sie durch und übernehmen Sie sie, oder verwerfen Sie sie und bitten Sie um eine andere.</translation>
    </message>
    <message>
        <source>Look it over, then apply it. If it isn’t right, discard it and ask your agent for another.</source>
        <translation>Sehen Sie sie durch und übernehmen Sie sie. Wenn sie nicht stimmt, verwerfen Sie sie und bitten Sie Ihren Agenten um eine andere.</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Als geprüft markieren</translation>
    </message>
    <message>
        <source>Moved or deleted</source>
        <translation>Verschoben oder gelöscht</translation>
    </message>
    <message>
        <source>No agent installed, or rather do it yourself?</source>
        <translation>Kein Agent installiert, oder lieber selbst machen?</translation>
    </message>
    <message>
        <source>No tax to collect</source>
        <translation>Keine Steuer zu erheben</translation>
    </message>
    <message>
        <source>Not heard from yet</source>
        <translation>Noch nichts gehört</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Nicht nötig</translation>
    </message>
    <message>
        <source>Not needed · %@</source>
        <translation>Nicht nötig · %@</translation>
    </message>
    <message>
        <source>Not ready yet?</source>
        <translation>Noch nicht so weit?</translation>
    </message>
    <message>
        <source>Nothing new for a minute. Check its window; it may have asked you something.</source>
        <translation>Seit einer Minute nichts Neues. Sehen Sie in seinem Fenster nach; vielleicht hat er Sie etwas gefragt.</translation>
    </message>
    <message>
        <source>One setup to review before anything changes.</source>
        <translation>Eine Einrichtung zur Prüfung, bevor sich etwas ändert.</translation>
    </message>
    <message>
        <source>Only what it can’t tell, in its own chat.</source>
        <translation>Nur, was es nicht erkennen kann, in seinem eigenen Chat.</translation>
    </message>
    <message>
        <source>Open chart of accounts</source>
        <translation>Kontenplan öffnen</translation>
    </message>
    <message>
        <source>Open it and say hi. When it connects, Kelvo asks you to allow it, and this step ticks itself.</source>
        <translation>Öffnen Sie es und sagen Sie Hallo. Wenn es sich verbindet, fragt Kelvo nach Ihrer Erlaubnis, und dieser Schritt hakt sich selbst ab.</translation>
    </message>
    <message>
        <source>Opening balances on %@</source>
        <translation>Eröffnungssalden zum %@</translation>
    </message>
    <message>
        <source>Opening balances on a date</source>
        <translation>Eröffnungssalden zu einem Datum</translation>
    </message>
    <message>
        <source>Or ask your agent to</source>
        <translation>Oder bitten Sie Ihren Agenten darum</translation>
    </message>
    <message>
        <source>Paste this in a terminal once:</source>
        <translation>Einmal in ein Terminal einfügen:</translation>
    </message>
    <message>
        <source>Post short progress lines and mark steps that don’t apply with update_setup.</source>
        <translation>Poste kurze Fortschrittszeilen und markiere Schritte, die nicht zutreffen, mit update_setup.</translation>
    </message>
    <message>
        <source>Put back on the list</source>
        <translation>Wieder auf die Liste</translation>
    </message>
    <message>
        <source>Read %@ in %@.</source>
        <translation>Lies %@ in %@.</translation>
    </message>
    <message numerus="yes">
        <source>Read the %ld files in %@: %@.</source>
        <translation>
            <numerusform>Lies die Datei in %2$@: %3$@.</numerusform>
            <numerusform>Lies die %ld Dateien in %@: %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recurring items</source>
        <translation>Wiederkehrende Posten</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Von der Liste entfernen</translation>
    </message>
    <message>
        <source>Rent, payroll, subscriptions and retainers. They fill your calendar and forecast, and become drafts when due.</source>
        <translation>Miete, Gehälter, Abonnements und Pauschalhonorare. Sie füllen Ihren Kalender und Ihre Prognose und werden bei Fälligkeit zu Entwürfen.</translation>
    </message>
    <message>
        <source>Reply →</source>
        <translation>Antworten →</translation>
    </message>
    <message>
        <source>Review and apply…</source>
        <translation>Prüfen und übernehmen…</translation>
    </message>
    <message>
        <source>Sales tax, VAT or withholding rates you use. Your agent can suggest them for your country.</source>
        <translation>Verkaufssteuer-, Umsatzsteuer- oder Quellensteuersätze, die Sie verwenden. Ihr Agent kann sie für Ihr Land vorschlagen.</translation>
    </message>
    <message>
        <source>Send in the built-in chat</source>
        <translation>Im eingebauten Chat senden</translation>
    </message>
    <message>
        <source>Send your first invoice</source>
        <translation>Erste Rechnung senden</translation>
    </message>
    <message>
        <source>Set up by hand</source>
        <translation>Von Hand einrichten</translation>
    </message>
    <message>
        <source>Set up my Kelvo books “%@” (%@).</source>
        <translation>Richte meine Kelvo-Buchhaltung „%@“ ein (%@).</translation>
    </message>
    <message>
        <source>Set your first goal</source>
        <translation>Erstes Ziel setzen</translation>
    </message>
    <message>
        <source>Settings → Developer → Edit Config, add this to “mcpServers”, then restart Claude:</source>
        <translation>Einstellungen → Entwickler → Konfiguration bearbeiten, dies zu „mcpServers“ hinzufügen und Claude neu starten:</translation>
    </message>
    <message>
        <source>Skip for now · this stays on Overview until it’s done</source>
        <translation>Vorerst überspringen · bleibt in der Übersicht, bis es erledigt ist</translation>
    </message>
    <message>
        <source>Start in the chat</source>
        <translation>Im Chat starten</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Start over?</source>
        <translation>Neu beginnen?</translation>
    </message>
    <message>
        <source>Starting from zero</source>
        <translation>Start bei null</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Ausgangspunkt</translation>
    </message>
    <message>
        <source>Stuck on one?</source>
        <translation>Bei einem hängen geblieben?</translation>
    </message>
    <message>
        <source>Suggest the sales tax, VAT and withholding codes a business like mine needs. Ask me which country I’m in first, then list each code with its rate for me to confirm.</source>
        <translation>Schlag die Verkaufssteuer-, Umsatzsteuer- und Quellensteuerschlüssel vor, die ein Unternehmen wie meines braucht. Frag mich zuerst, in welchem Land ich bin, und liste dann jeden Schlüssel mit seinem Satz zur Bestätigung auf.</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>The built-in chat is ready · setup changes wait for your approval</source>
        <translation>Der eingebaute Chat ist bereit · Änderungen der Einrichtung warten auf Ihre Freigabe</translation>
    </message>
    <message>
        <source>The setup run stops and its progress here is cleared. Your files stay, and you go back to handing them over.</source>
        <translation>Der Einrichtungslauf stoppt und sein Fortschritt hier wird gelöscht. Ihre Dateien bleiben, und Sie kehren zur Übergabe zurück.</translation>
    </message>
    <message>
        <source>These are right</source>
        <translation>Das stimmt so</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in, whoever does them; mark anything that doesn’t apply to you as not needed.</source>
        <translation>Diese haken sich selbst ab, sobald die Buchhaltung gefüllt wird, egal wer es tut; markieren Sie alles, was nicht auf Sie zutrifft, als nicht nötig.</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in; mark anything that doesn’t apply to you as not needed.</source>
        <translation>Diese haken sich selbst ab, sobald die Buchhaltung gefüllt wird; markieren Sie alles, was nicht auf Sie zutrifft, als nicht nötig.</translation>
    </message>
    <message>
        <source>This is right</source>
        <translation>Das stimmt</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Use another agent</source>
        <translation>Anderen Agenten verwenden</translation>
    </message>
    <message>
        <source>Use the built-in chat</source>
        <translation>Eingebauten Chat verwenden</translation>
    </message>
    <message>
        <source>Waiting for %@ to start</source>
        <translation>Warten, bis %@ beginnt</translation>
    </message>
    <message>
        <source>Waiting for %@…</source>
        <translation>Warten auf %@…</translation>
    </message>
    <message>
        <source>Welcome to %@’s books</source>
        <translation>Willkommen in der Buchhaltung von %@</translation>
    </message>
    <message>
        <source>What each account held the day before the books start. For books moving over from another system or a spreadsheet.</source>
        <translation>Was jedes Konto am Tag vor Beginn der Buchhaltung hatte. Für Buchhaltungen, die aus einem anderen System oder einer Tabelle umziehen.</translation>
    </message>
    <message>
        <source>What the chat will ask your agent</source>
        <translation>Was der Chat Ihren Agenten fragen wird</translation>
    </message>
    <message>
        <source>What to tell %@</source>
        <translation>Was Sie %@ sagen</translation>
    </message>
    <message>
        <source>What your books still need</source>
        <translation>Was Ihre Buchhaltung noch braucht</translation>
    </message>
    <message>
        <source>When it needs something only you know, it asks in its own window: answer there and it carries on. Nothing changes here until you approve.</source>
        <translation>Wenn er etwas braucht, das nur Sie wissen, fragt er in seinem eigenen Fenster: Antworten Sie dort, dann macht er weiter. Hier ändert sich nichts, bevor Sie freigeben.</translation>
    </message>
    <message>
        <source>Where is %@ now?</source>
        <translation>Wo ist %@ jetzt?</translation>
    </message>
    <message>
        <source>Which AI app do you use?</source>
        <translation>Welche KI-App verwenden Sie?</translation>
    </message>
    <message>
        <source>With your %@ sign-in</source>
        <translation>Mit Ihrer %@-Anmeldung</translation>
    </message>
    <message>
        <source>You can leave this screen: the bell tells you when the setup is ready to review.</source>
        <translation>Sie können diese Seite verlassen: Die Glocke meldet, wenn die Einrichtung zur Prüfung bereitsteht.</translation>
    </message>
    <message>
        <source>Your bank, cash and card accounts. Rename the starter ones or add more; one account can hold several currencies.</source>
        <translation>Ihre Bank-, Bargeld- und Kartenkonten. Benennen Sie die vorgegebenen um oder fügen Sie weitere hinzu; ein Konto kann mehrere Währungen führen.</translation>
    </message>
    <message>
        <source>Your books are ready</source>
        <translation>Ihre Buchhaltung ist bereit</translation>
    </message>
    <message>
        <source>Your setup is ready to review</source>
        <translation>Ihre Einrichtung ist bereit zur Prüfung</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>your agent</source>
        <translation>Ihr Agent</translation>
    </message>
    <message>
        <source>Other MCP app</source>
        <translation>Andere MCP-App</translation>
    </message>
    <message>
        <source>AI agents read these pages too</source>
        <translation>Auch KI-Agenten lesen diese Seiten</translation>
    </message>
    <message>
        <source>All topics</source>
        <translation>Alle Themen</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Support anschreiben</translation>
    </message>
    <message>
        <source>Questions, or something not working? Write to %@ and we’ll answer within a day.</source>
        <translation>Fragen, oder funktioniert etwas nicht? Schreiben Sie an %@, wir antworten innerhalb eines Tages.</translation>
    </message>
    <message>
        <source>Read the agents’ guide</source>
        <translation>Leitfaden für Agenten lesen</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Verwandt</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>Short guides to every part of Kelvo. The “?” beside each screen’s title opens the one you need.</source>
        <translation>Kurze Anleitungen zu jedem Teil von Kelvo. Das „?“ neben dem Titel jedes Bildschirms öffnet die passende.</translation>
    </message>
    <message>
        <source>Through the get_help tool, so they follow the same rules you do.</source>
        <translation>Über das Werkzeug get_help, damit sie denselben Regeln folgen wie Sie.</translation>
    </message>
    <message>
        <source>%@ have no entries, so they’re left blank rather than drawn as %@.</source>
        <translation>%@ haben keine Buchungen und bleiben deshalb leer, statt als %@ gezeichnet zu werden.</translation>
    </message>
    <message>
        <source>%@ mo if revenue stopped</source>
        <translation>%@ Mon. ohne Umsatz</translation>
    </message>
    <message>
        <source>%@ of %@ · Planner</source>
        <translation>%@ von %@ · Planer</translation>
    </message>
    <message>
        <source>%@ on cost</source>
        <translation>%@ auf die Anschaffungskosten</translation>
    </message>
    <message>
        <source>%@ pts vs prior %ld mo</source>
        <translation>%@ Pkt. ggü. vorh. %ld Mon.</translation>
    </message>
    <message>
        <source>%@ to %@</source>
        <translation>%@ bis %@</translation>
    </message>
    <message>
        <source>%@ vs prior %ld mo</source>
        <translation>%@ ggü. vorh. %ld Mon.</translation>
    </message>
    <message>
        <source>%@ · booked revenue</source>
        <translation>%@ · gebuchter Umsatz</translation>
    </message>
    <message>
        <source>%@, billed in %@</source>
        <translation>%@, berechnet im %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld mo</source>
        <translation>
            <numerusform>%ld Mon.</numerusform>
            <numerusform>%ld Mon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months of books</source>
        <translation>
            <numerusform>%ld Monat Buchhaltung</numerusform>
            <numerusform>%ld Monate Buchhaltung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items</source>
        <translation>
            <numerusform>%ld wiederkehrender Posten</numerusform>
            <numerusform>%ld wiederkehrende Posten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld smaller changes</source>
        <translation>
            <numerusform>%ld kleinere Änderung</numerusform>
            <numerusform>%ld kleinere Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month of books</source>
        <translation>1 Monat Buchhaltung</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>12-month figures fill in as you book</source>
        <translation>12-Monats-Zahlen füllen sich mit Ihren Buchungen</translation>
    </message>
    <message>
        <source>24 months groups the bars by quarter so each stays readable. Click a quarter to open its months; hover for the figures.</source>
        <translation>Bei 24 Monaten werden die Balken nach Quartal gruppiert, damit jeder lesbar bleibt. Klicken Sie auf ein Quartal, um seine Monate zu öffnen; zeigen Sie darauf für die Zahlen.</translation>
    </message>
    <message>
        <source>3-month average</source>
        <translation>Ø 3 Monate</translation>
    </message>
    <message numerus="yes">
        <source>Across %ld bank accounts</source>
        <translation>
            <numerusform>Über %ld Bankkonto</numerusform>
            <numerusform>Über %ld Bankkonten</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a bank account</source>
        <translation>Bankkonto hinzufügen</translation>
    </message>
    <message>
        <source>Add a recurring item</source>
        <translation>Wiederkehrenden Posten hinzufügen</translation>
    </message>
    <message>
        <source>Add retainers or subscriptions in Recurring and this box shows MRR and how much of your costs they cover.</source>
        <translation>Fügen Sie unter „Wiederkehrend“ Pauschalen oder Abos hinzu, dann zeigt dieses Feld den wiederkehrenden Umsatz pro Monat und welchen Teil Ihrer Kosten er deckt.</translation>
    </message>
    <message>
        <source>All one-off</source>
        <translation>Alles einmalig</translation>
    </message>
    <message>
        <source>All recurring</source>
        <translation>Alles wiederkehrend</translation>
    </message>
    <message>
        <source>Analytics fills in as you book</source>
        <translation>Die Analysen füllen sich mit Ihren Buchungen</translation>
    </message>
    <message>
        <source>Ask AI why net income moved</source>
        <translation>KI fragen, warum sich der Gewinn verändert hat</translation>
    </message>
    <message>
        <source>At the 3-month average</source>
        <translation>Beim 3-Monats-Durchschnitt</translation>
    </message>
    <message>
        <source>Back to %@</source>
        <translation>Zurück zu %@</translation>
    </message>
    <message>
        <source>Book income and expenses</source>
        <translation>Einnahmen und Ausgaben buchen</translation>
    </message>
    <message>
        <source>Booked revenue split into recurring items and everything else. Click a month to open it; hover for the figures.</source>
        <translation>Gebuchter Umsatz, aufgeteilt in wiederkehrende Posten und alles andere. Klicken Sie auf einen Monat, um ihn zu öffnen; zeigen Sie darauf für die Zahlen.</translation>
    </message>
    <message>
        <source>Books start %@</source>
        <translation>Beginn der Buchhaltung: %@</translation>
    </message>
    <message>
        <source>Cash &amp; burn</source>
        <translation>Liquidität &amp; Verbrauch</translation>
    </message>
    <message>
        <source>Cash in</source>
        <translation>Einzahlungen</translation>
    </message>
    <message>
        <source>Cash in − cash out</source>
        <translation>Einzahlungen − Auszahlungen</translation>
    </message>
    <message>
        <source>Cash in − cash out, %@</source>
        <translation>Einzahlungen − Auszahlungen, %@</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>Auszahlungen</translation>
    </message>
    <message>
        <source>Cash · %@</source>
        <translation>Liquidität · %@</translation>
    </message>
    <message>
        <source>Cash ÷ %@ monthly spend</source>
        <translation>Liquidität ÷ %@ Ausgaben im Monat</translation>
    </message>
    <message>
        <source>Cash, net cash flow, burn and runway</source>
        <translation>Liquidität, Netto-Cashflow, Verbrauch und Reichweite</translation>
    </message>
    <message>
        <source>Click to open %@</source>
        <translation>Klicken, um %@ zu öffnen</translation>
    </message>
    <message>
        <source>Clients · %@</source>
        <translation>Kunden · %@</translation>
    </message>
    <message>
        <source>Comparisons start with your second month, %@. Until then this card shows %@ on its own.</source>
        <translation>Vergleiche beginnen mit Ihrem zweiten Monat, %@. Bis dahin zeigt diese Karte %@ für sich.</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Dividends and interest · %@</source>
        <translation>Dividenden und Zinsen · %@</translation>
    </message>
    <message>
        <source>Each line opens the transactions behind it.</source>
        <translation>Jede Zeile öffnet die Buchungen dahinter.</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>Alles andere</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Erklären</translation>
    </message>
    <message>
        <source>Explain what moved net income between %@ and %@: which accounts and contacts changed, and why.</source>
        <translation>Erkläre, was den Gewinn zwischen %@ und %@ bewegt hat: welche Konten und Kontakte sich verändert haben und warum.</translation>
    </message>
    <message>
        <source>First month of books</source>
        <translation>Erster Monat der Buchhaltung</translation>
    </message>
    <message>
        <source>Higher than %@</source>
        <translation>Höher als im %@</translation>
    </message>
    <message>
        <source>If revenue stopped</source>
        <translation>Ohne Umsatz</translation>
    </message>
    <message>
        <source>In 1 bank account</source>
        <translation>Auf 1 Bankkonto</translation>
    </message>
    <message>
        <source>Kept out of every figure on this page: they measure the business itself.</source>
        <translation>In keiner anderen Zahl dieser Seite enthalten: Diese messen das Geschäft selbst.</translation>
    </message>
    <message>
        <source>Less than %@</source>
        <translation>Weniger als im %@</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Lower than %@</source>
        <translation>Niedriger als im %@</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>More than %@</source>
        <translation>Mehr als im %@</translation>
    </message>
    <message>
        <source>Net cash flow by month</source>
        <translation>Netto-Cashflow nach Monat</translation>
    </message>
    <message>
        <source>Net cash flow · %@</source>
        <translation>Netto-Cashflow · %@</translation>
    </message>
    <message>
        <source>Net income · %@</source>
        <translation>Periodenergebnis · %@</translation>
    </message>
    <message>
        <source>New cost</source>
        <translation>Neue Kosten</translation>
    </message>
    <message>
        <source>No cost of revenue is booked, so gross margin reads 100%. Mark accounts as cost of revenue in</source>
        <translation>Es sind keine Umsatzkosten gebucht, daher liegt die Bruttomarge bei 100 %. Kennzeichnen Sie Konten als Umsatzkosten im</translation>
    </message>
    <message numerus="yes">
        <source>No full %ld months before to compare</source>
        <translation>
            <numerusform>Kein voller Monat davor zum Vergleich</numerusform>
            <numerusform>Keine vollen %ld Monate davor zum Vergleich</numerusform>
        </translation>
    </message>
    <message>
        <source>No operating costs in %@ or %@.</source>
        <translation>Kein Betriebsaufwand im %@ oder %@.</translation>
    </message>
    <message>
        <source>No recurring income yet</source>
        <translation>Noch keine wiederkehrenden Einnahmen</translation>
    </message>
    <message>
        <source>No retainers or subscriptions</source>
        <translation>Keine Pauschalen oder Abos</translation>
    </message>
    <message>
        <source>No revenue in these months.</source>
        <translation>Kein Umsatz in diesen Monaten.</translation>
    </message>
    <message>
        <source>No revenue yet</source>
        <translation>Noch kein Umsatz</translation>
    </message>
    <message>
        <source>No spending yet</source>
        <translation>Noch keine Ausgaben</translation>
    </message>
    <message>
        <source>None in %@</source>
        <translation>Keine im %@</translation>
    </message>
    <message>
        <source>None in the last %@</source>
        <translation>Keine in den letzten %@</translation>
    </message>
    <message>
        <source>Not burning</source>
        <translation>Kein Verbrauch</translation>
    </message>
    <message>
        <source>Nothing changed net income from %@.</source>
        <translation>Nichts hat den Gewinn gegenüber %@ verändert.</translation>
    </message>
    <message>
        <source>Nothing is booked in %@ yet. Each part of this page starts from something you add:</source>
        <translation>In %@ ist noch nichts gebucht. Jeder Teil dieser Seite beginnt mit etwas, das Sie hinzufügen:</translation>
    </message>
    <message>
        <source>One-off</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>One-off %@</source>
        <translation>Einmalig %@</translation>
    </message>
    <message>
        <source>One-off revenue</source>
        <translation>Einmaliger Umsatz</translation>
    </message>
    <message>
        <source>Only months with books are drawn. Click %@ to open it.</source>
        <translation>Nur Monate mit Buchhaltung werden gezeichnet. Klicken Sie auf %@, um ihn zu öffnen.</translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation>Über Budget</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Profit by month</source>
        <translation>Gewinn nach Monat</translation>
    </message>
    <message>
        <source>Profit by quarter</source>
        <translation>Gewinn nach Quartal</translation>
    </message>
    <message>
        <source>Profit · %@</source>
        <translation>Gewinn · %@</translation>
    </message>
    <message>
        <source>Realized · %@</source>
        <translation>Realisiert · %@</translation>
    </message>
    <message>
        <source>Recurring revenue</source>
        <translation>Wiederkehrender Umsatz</translation>
    </message>
    <message>
        <source>Recurring share of revenue · %@</source>
        <translation>Wiederkehrender Anteil am Umsatz · %@</translation>
    </message>
    <message>
        <source>Recurring · MRR %@</source>
        <translation>Wiederkehrend · pro Monat, Stand %@</translation>
    </message>
    <message>
        <source>Recurring · none</source>
        <translation>Wiederkehrend · keiner</translation>
    </message>
    <message>
        <source>Revenue less every cost</source>
        <translation>Umsatz abzüglich aller Kosten</translation>
    </message>
    <message>
        <source>Revenue · %@</source>
        <translation>Umsatz · %@</translation>
    </message>
    <message>
        <source>Revenue, profit and costs by month</source>
        <translation>Umsatz, Gewinn und Kosten nach Monat</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Splits revenue into recurring and one-off</source>
        <translation>Teilt den Umsatz in wiederkehrend und einmalig</translation>
    </message>
    <message>
        <source>The months every card covers</source>
        <translation>Die Monate, die jede Karte abdeckt</translation>
    </message>
    <message>
        <source>Top sources · share of %@ revenue</source>
        <translation>Top-Quellen · Anteil am Umsatz · %@</translation>
    </message>
    <message>
        <source>Unrealized gain</source>
        <translation>Nicht realisierte Gewinne/Verluste</translation>
    </message>
    <message>
        <source>Value · prices %@</source>
        <translation>Wert · Kurse %@</translation>
    </message>
    <message>
        <source>What moved</source>
        <translation>Was sich bewegt hat</translation>
    </message>
    <message>
        <source>by quarter</source>
        <translation>nach Quartal</translation>
    </message>
    <message>
        <source>ended %@</source>
        <translation>beendet %@</translation>
    </message>
    <message>
        <source>excludes cost of revenue</source>
        <translation>ohne Umsatzkosten</translation>
    </message>
    <message>
        <source>from %@</source>
        <translation>ab %@</translation>
    </message>
    <message>
        <source>from Analytics · Operating cost</source>
        <translation>aus Analysen · Betriebsaufwand</translation>
    </message>
    <message>
        <source>from Analytics · What moved</source>
        <translation>aus Analysen · Was sich bewegt hat</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>%@ against %@.</source>
        <translation>%@ gegenüber %@.</translation>
    </message>
    <message>
        <source>%@ behind the line.</source>
        <translation>%@ hinter der Linie.</translation>
    </message>
    <message>
        <source>%@ mo</source>
        <translation>%@ Mon.</translation>
    </message>
    <message>
        <source>%@ now</source>
        <translation>%@ aktuell</translation>
    </message>
    <message>
        <source>%@ of %@ · %@</source>
        <translation>%@ von %@ · %@</translation>
    </message>
    <message>
        <source>%@ over</source>
        <translation>%@ darüber</translation>
    </message>
    <message>
        <source>%@ pts</source>
        <translation>%@ Pkt.</translation>
    </message>
    <message>
        <source>%@ short</source>
        <translation>%@ zu wenig</translation>
    </message>
    <message>
        <source>%@ there</source>
        <translation>%@ erreicht</translation>
    </message>
    <message>
        <source>%@ · met</source>
        <translation>%@ · erreicht</translation>
    </message>
    <message>
        <source>%@/mo</source>
        <translation>%@/Mon.</translation>
    </message>
    <message>
        <source>%@: all reached. Set the next one to keep the momentum.</source>
        <translation>%@: alle erreicht. Setzen Sie das nächste, um am Ball zu bleiben.</translation>
    </message>
    <message>
        <source>%@’s figure is %@; to reach %@ by %@ it has to grow about %@ every month.</source>
        <translation>Der Wert für %@ liegt bei %@; um %@ bis %@ zu erreichen, muss er jeden Monat um etwa %@ wachsen.</translation>
    </message>
    <message>
        <source>%ld behind</source>
        <translation>%ld im Rückstand</translation>
    </message>
    <message>
        <source>%ld breached</source>
        <translation>%ld überschritten</translation>
    </message>
    <message>
        <source>%ld healthy</source>
        <translation>%ld im grünen Bereich</translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are overdue: %@ of %@ owed to you.</source>
        <translation>
            <numerusform>Eine Rechnung ist überfällig: %2$@ von %3$@, die man Ihnen schuldet.</numerusform>
            <numerusform>%ld Rechnungen sind überfällig: %@ von %@, die man Ihnen schuldet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, %@</source>
        <translation>
            <numerusform>1 Rechnung, %2$@</numerusform>
            <numerusform>%ld Rechnungen, %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld on pace</source>
        <translation>%ld im Plan</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1 invoice, %@</source>
        <translation>1 Rechnung, %@</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>6-month average</source>
        <translation>6-Monats-Durchschnitt</translation>
    </message>
    <message>
        <source>A line you don’t want to cross</source>
        <translation>Eine Linie, die Sie nicht überschreiten wollen</translation>
    </message>
    <message>
        <source>A target is a number to reach by a date, like %@ MRR by June. A guardrail is a line you don’t want to cross, like cash covering 6 months of costs. Kelvo checks both against your books every day.</source>
        <translation>Ein Ziel ist eine Zahl, die Sie bis zu einem Datum erreichen wollen, etwa %@ wiederkehrend pro Monat bis Juni. Eine Leitplanke ist eine Linie, die Sie nicht überschreiten wollen, etwa Liquidität für 6 Monate Kosten. Kelvo prüft beides täglich anhand Ihrer Bücher.</translation>
    </message>
    <message>
        <source>Above by</source>
        <translation>Darüber um</translation>
    </message>
    <message>
        <source>Above the minimum: %@ against %@. Kelvo checks it every day.</source>
        <translation>Über dem Minimum: %@ gegenüber %@. Kelvo prüft es jeden Tag.</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation>Erreicht</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Actual vs required</source>
        <translation>Ist gegenüber Soll</translation>
    </message>
    <message>
        <source>Add a limit to save.</source>
        <translation>Geben Sie eine Grenze ein, um zu sichern.</translation>
    </message>
    <message>
        <source>Add an amount to save.</source>
        <translation>Geben Sie einen Betrag ein, um zu sichern.</translation>
    </message>
    <message>
        <source>Aging report</source>
        <translation>Fälligkeitsanalyse</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Voraus</translation>
    </message>
    <message>
        <source>Ahead by %@.</source>
        <translation>%@ voraus.</translation>
    </message>
    <message>
        <source>Alerts on Overview</source>
        <translation>Hinweise in der Übersicht</translation>
    </message>
    <message>
        <source>All %ld met</source>
        <translation>Alle %ld erreicht</translation>
    </message>
    <message>
        <source>Archive instead</source>
        <translation>Stattdessen archivieren</translation>
    </message>
    <message>
        <source>Archived “%@”</source>
        <translation>„%@“ archiviert</translation>
    </message>
    <message>
        <source>Archived: not checked and no alerts until you restore it. Its history is kept.</source>
        <translation>Archiviert: keine Prüfung und keine Hinweise, bis Sie es wiederherstellen. Der Verlauf bleibt erhalten.</translation>
    </message>
    <message>
        <source>Ask AI why</source>
        <translation>KI nach dem Grund fragen</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, after the deadline.</source>
        <translation>Bei %@ pro Monat erreicht es %@ im %@, nach der Frist.</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, on time.</source>
        <translation>Bei %@ pro Monat erreicht es %@ im %@, rechtzeitig.</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Mindestens</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Höchstens</translation>
    </message>
    <message>
        <source>At this pace it won’t reach %@ by %@; it needs about %@ a month.</source>
        <translation>In diesem Tempo erreicht es %@ nicht bis %@; nötig sind etwa %@ pro Monat.</translation>
    </message>
    <message>
        <source>Average days to pay</source>
        <translation>Durchschnittliche Zahlungsdauer in Tagen</translation>
    </message>
    <message>
        <source>Below by</source>
        <translation>Darunter um</translation>
    </message>
    <message>
        <source>Below the minimum since %@.</source>
        <translation>Unter dem Minimum seit %@.</translation>
    </message>
    <message>
        <source>Below the minimum.</source>
        <translation>Unter dem Minimum.</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Cash flow report</source>
        <translation>Kapitalflussrechnung</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Checked against your books · %@</source>
        <translation>Mit Ihren Büchern abgeglichen · %@</translation>
    </message>
    <message>
        <source>Collecting %@ alone brings it back under %@.</source>
        <translation>Allein der Eingang von %@ bringt es wieder unter %@.</translation>
    </message>
    <message>
        <source>Couldn’t archive</source>
        <translation>Archivieren nicht möglich</translation>
    </message>
    <message>
        <source>Create goal</source>
        <translation>Ziel anlegen</translation>
    </message>
    <message>
        <source>Delete goal…</source>
        <translation>Ziel löschen…</translation>
    </message>
    <message>
        <source>Due %@ · a payment term is late</source>
        <translation>Fällig %@ · eine Rate ist überfällig</translation>
    </message>
    <message>
        <source>Edit goal</source>
        <translation>Ziel bearbeiten</translation>
    </message>
    <message>
        <source>Equity (book value)</source>
        <translation>Eigenkapital (Buchwert)</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Jeden Monat</translation>
    </message>
    <message>
        <source>Every target is met</source>
        <translation>Alle Ziele sind erreicht</translation>
    </message>
    <message>
        <source>Everything owed to you</source>
        <translation>Alle offenen Forderungen</translation>
    </message>
    <message>
        <source>Expected today %@</source>
        <translation>Heute erwartet %@</translation>
    </message>
    <message>
        <source>Fill the bar from</source>
        <translation>Balken füllen ab</translation>
    </message>
    <message>
        <source>From %@ you’re %@ there today. From today’s value the bar starts empty and counts only new growth.</source>
        <translation>Ab %@ haben Sie heute %@ erreicht. Ab dem heutigen Wert beginnt der Balken leer und zählt nur neues Wachstum.</translation>
    </message>
    <message>
        <source>From today’s value the bar starts empty and counts only new growth.</source>
        <translation>Ab dem heutigen Wert beginnt der Balken leer und zählt nur neues Wachstum.</translation>
    </message>
    <message>
        <source>Goals you archive show up here. Nothing is checked while they’re archived, and you can restore them.</source>
        <translation>Archivierte Ziele erscheinen hier. Solange sie archiviert sind, wird nichts geprüft, und Sie können sie wiederherstellen.</translation>
    </message>
    <message>
        <source>Gross margin</source>
        <translation>Bruttomarge</translation>
    </message>
    <message>
        <source>Guardrail</source>
        <translation>Leitplanke</translation>
    </message>
    <message>
        <source>Guardrail · archived</source>
        <translation>Leitplanke · archiviert</translation>
    </message>
    <message>
        <source>Guardrail · you’re at %@</source>
        <translation>Leitplanke · aktuell %@</translation>
    </message>
    <message>
        <source>Guardrails</source>
        <translation>Leitplanken</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>Spielraum</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Hidden from Active and Overview · no alerts · history kept</source>
        <translation>In Aktiv und Übersicht ausgeblendet · keine Hinweise · Verlauf bleibt</translation>
    </message>
    <message>
        <source>Holdings at their latest prices</source>
        <translation>Positionen zu den letzten Kursen</translation>
    </message>
    <message>
        <source>Investment income this year</source>
        <translation>Kapitalerträge dieses Jahr</translation>
    </message>
    <message>
        <source>Investments value</source>
        <translation>Wert der Geldanlagen</translation>
    </message>
    <message>
        <source>It leaves Goals and Overview. You can undo this from Activity, or archive it instead to keep it out of the way.</source>
        <translation>Es verschwindet aus Ziele und Übersicht. Sie können das unter Aktivität rückgängig machen oder es stattdessen archivieren, damit es nicht stört.</translation>
    </message>
    <message>
        <source>Kelvo checks it against your books every day.</source>
        <translation>Kelvo prüft es jeden Tag anhand Ihrer Bücher.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Limit %@</source>
        <translation>Grenze %@</translation>
    </message>
    <message>
        <source>Look at my goal “%@” (%@: %@ now, %@ %@). Why is it %@, and what in my books would move it most?</source>
        <translation>Prüfe mein Ziel „%@“ (%@: aktuell %@, %@ %@). Warum ist es %@, und was in meinen Büchern würde es am stärksten bewegen?</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Met on</source>
        <translation>Erreicht am</translation>
    </message>
    <message>
        <source>Met targets stay here until you archive them</source>
        <translation>Erreichte Ziele bleiben hier, bis Sie sie archivieren</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Minimum %@</source>
        <translation>Minimum %@</translation>
    </message>
    <message>
        <source>Monthly recurring revenue</source>
        <translation>Wiederkehrender Umsatz pro Monat</translation>
    </message>
    <message>
        <source>Months of costs covered by cash</source>
        <translation>Monate an Kosten, die die Liquidität deckt</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Benötigt</translation>
    </message>
    <message>
        <source>Net cash flow (3-month average)</source>
        <translation>Netto-Cashflow (3-Monats-Durchschnitt)</translation>
    </message>
    <message>
        <source>Net cash flow, 3-month average</source>
        <translation>Netto-Cashflow, 3-Monats-Durchschnitt</translation>
    </message>
    <message>
        <source>Net income this month</source>
        <translation>Periodenergebnis diesen Monat</translation>
    </message>
    <message>
        <source>New goal</source>
        <translation>Neues Ziel</translation>
    </message>
    <message>
        <source>New guardrail</source>
        <translation>Neue Leitplanke</translation>
    </message>
    <message>
        <source>New target</source>
        <translation>Neues Zahlenziel</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>Nächstes Ziel</translation>
    </message>
    <message>
        <source>Next: %@</source>
        <translation>Als Nächstes: %@</translation>
    </message>
    <message>
        <source>No trend yet</source>
        <translation>Noch kein Trend</translation>
    </message>
    <message>
        <source>Not by %@</source>
        <translation>Nicht bis %@</translation>
    </message>
    <message>
        <source>Not checked while archived</source>
        <translation>Wird nicht geprüft, solange archiviert</translation>
    </message>
    <message>
        <source>Now %@</source>
        <translation>Aktuell %@</translation>
    </message>
    <message>
        <source>One invoice is overdue: %@ of %@ owed to you.</source>
        <translation>Eine Rechnung ist überfällig: %@ von %@, die man Ihnen schuldet.</translation>
    </message>
    <message>
        <source>Operating costs</source>
        <translation>Betriebsaufwand</translation>
    </message>
    <message>
        <source>Or start from your books</source>
        <translation>Oder starten Sie mit Ihren Büchern</translation>
    </message>
    <message>
        <source>Over by</source>
        <translation>Darüber um</translation>
    </message>
    <message>
        <source>Over the limit</source>
        <translation>Über der Grenze</translation>
    </message>
    <message>
        <source>Over the limit since %@.</source>
        <translation>Über der Grenze seit %@.</translation>
    </message>
    <message>
        <source>Over the limit.</source>
        <translation>Über der Grenze.</translation>
    </message>
    <message>
        <source>Overdue share of receivables</source>
        <translation>Überfälliger Anteil der Forderungen</translation>
    </message>
    <message>
        <source>Pick an account to save.</source>
        <translation>Wählen Sie ein Konto, um zu sichern.</translation>
    </message>
    <message>
        <source>Projected</source>
        <translation>Prognose</translation>
    </message>
    <message>
        <source>Reach a number by a date</source>
        <translation>Eine Zahl bis zu einem Datum erreichen</translation>
    </message>
    <message>
        <source>Reached on %@. It has stayed there since.</source>
        <translation>Erreicht am %@. Seitdem ist es dort geblieben.</translation>
    </message>
    <message>
        <source>Reached, and it has held for two years or more.</source>
        <translation>Erreicht und seit zwei Jahren oder länger gehalten.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Restored “%@”</source>
        <translation>„%@“ wiederhergestellt</translation>
    </message>
    <message>
        <source>Revenue this month</source>
        <translation>Umsatz diesen Monat</translation>
    </message>
    <message>
        <source>Revenue transactions</source>
        <translation>Umsatzbuchungen</translation>
    </message>
    <message>
        <source>See achieved</source>
        <translation>Erreichte ansehen</translation>
    </message>
    <message numerus="yes">
        <source>Send %ld reminders</source>
        <translation>
            <numerusform>%ld Erinnerung senden</numerusform>
            <numerusform>%ld Erinnerungen senden</numerusform>
        </translation>
    </message>
    <message>
        <source>Send a reminder</source>
        <translation>Erinnerung senden</translation>
    </message>
    <message>
        <source>Set the next target</source>
        <translation>Nächstes Ziel setzen</translation>
    </message>
    <message>
        <source>Should be</source>
        <translation>Soll sein</translation>
    </message>
    <message>
        <source>Should stay</source>
        <translation>Soll bleiben</translation>
    </message>
    <message>
        <source>Spending on one account…</source>
        <translation>Ausgaben auf einem Konto…</translation>
    </message>
    <message>
        <source>Spending this month</source>
        <translation>Ausgaben diesen Monat</translation>
    </message>
    <message>
        <source>Starts %@</source>
        <translation>Beginnt %@</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Target %@</source>
        <translation>Ziel %@</translation>
    </message>
    <message>
        <source>Target · archived</source>
        <translation>Ziel · archiviert</translation>
    </message>
    <message>
        <source>Target · you’re at %@</source>
        <translation>Ziel · aktuell %@</translation>
    </message>
    <message>
        <source>Targets you reach show up here, with the day they were met.</source>
        <translation>Erreichte Ziele erscheinen hier, mit dem Tag, an dem sie erreicht wurden.</translation>
    </message>
    <message>
        <source>Today’s %@</source>
        <translation>Heutiger Wert %@</translation>
    </message>
    <message>
        <source>Took</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Try a change in Planner</source>
        <translation>Eine Änderung im Planer ausprobieren</translation>
    </message>
    <message>
        <source>Try changes in Planner</source>
        <translation>Änderungen im Planer ausprobieren</translation>
    </message>
    <message>
        <source>Unrealized gain on investments</source>
        <translation>Nicht realisierte Gewinne/Verluste auf Geldanlagen</translation>
    </message>
    <message>
        <source>What moves it</source>
        <translation>Was es bewegt</translation>
    </message>
    <message>
        <source>What moves it · %@</source>
        <translation>Was es bewegt · %@</translation>
    </message>
    <message>
        <source>What’s overdue</source>
        <translation>Was überfällig ist</translation>
    </message>
    <message>
        <source>Where it is</source>
        <translation>Wo es steht</translation>
    </message>
    <message>
        <source>Within the limit: %@ against %@. Kelvo checks it every day.</source>
        <translation>Innerhalb der Grenze: %@ gegenüber %@. Kelvo prüft es jeden Tag.</translation>
    </message>
    <message>
        <source>Written for you · type to rename</source>
        <translation>Automatisch · tippen zum Umbenennen</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>a limit of %@</source>
        <translation>einer Grenze von %@</translation>
    </message>
    <message>
        <source>a minimum of %@</source>
        <translation>einem Minimum von %@</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>mindestens</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>höchstens</translation>
    </message>
    <message>
        <source>e.g. %@ MRR by June</source>
        <translation>z. B. %@ wiederkehrend pro Monat bis Juni</translation>
    </message>
    <message>
        <source>expected %@</source>
        <translation>erwartet %@</translation>
    </message>
    <message>
        <source>limit %@</source>
        <translation>Grenze %@</translation>
    </message>
    <message>
        <source>met %@</source>
        <translation>erreicht %@</translation>
    </message>
    <message>
        <source>minimum %@</source>
        <translation>Minimum %@</translation>
    </message>
    <message>
        <source>needs %@/mo</source>
        <translation>benötigt %@/Mon.</translation>
    </message>
    <message>
        <source>of %@ by %@</source>
        <translation>von %@ bis %@</translation>
    </message>
    <message>
        <source>this month</source>
        <translation>diesen Monat</translation>
    </message>
    <message>
        <source> / mo</source>
        <translation> / Mon.</translation>
    </message>
    <message>
        <source>%@ copy</source>
        <translation>%@ Kopie</translation>
    </message>
    <message>
        <source>%@ ends</source>
        <translation>%@ endet</translation>
    </message>
    <message>
        <source>%@ if on</source>
        <translation>%@ wenn an</translation>
    </message>
    <message>
        <source>%@ in 12 mo</source>
        <translation>%@ in 12 Mon.</translation>
    </message>
    <message>
        <source>%@ in 6 mo</source>
        <translation>%@ in 6 Mon.</translation>
    </message>
    <message>
        <source>%@ → ongoing</source>
        <translation>%@ → laufend</translation>
    </message>
    <message>
        <source>%@, month closed</source>
        <translation>%@, Monat abgeschlossen</translation>
    </message>
    <message>
        <source>%@, today</source>
        <translation>%@, heute</translation>
    </message>
    <message numerus="yes">
        <source>%ld budgets · %@ a month</source>
        <translation>
            <numerusform>%ld Budget · %@ pro Monat</numerusform>
            <numerusform>%ld Budgets · %@ pro Monat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld empty lines hidden · Show</source>
        <translation>
            <numerusform>%ld leere Zeile ausgeblendet · Zeigen</numerusform>
            <numerusform>%ld leere Zeilen ausgeblendet · Zeigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months dip, by up to %@</source>
        <translation>
            <numerusform>%ld Monat im Minus, um bis zu %@</numerusform>
            <numerusform>%ld Monate im Minus, um bis zu %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@</source>
        <translation>
            <numerusform>%ld weiteres Aufwandskonto hat kein Limit: %@</numerusform>
            <numerusform>%ld weitere Aufwandskonten haben kein Limit: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@ and %ld more</source>
        <translation>
            <numerusform>%ld weiteres Aufwandskonto hat kein Limit: %@ und %ld weitere</numerusform>
            <numerusform>%ld weitere Aufwandskonten haben kein Limit: %@ und %ld weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld changes on</source>
        <translation>%ld von %ld Änderungen an</translation>
    </message>
    <message>
        <source>%ld of %ld on</source>
        <translation>%ld von %ld an</translation>
    </message>
    <message numerus="yes">
        <source>%ld rates</source>
        <translation>
            <numerusform>%ld Kurs</numerusform>
            <numerusform>%ld Kurse</numerusform>
        </translation>
    </message>
    <message>
        <source>12-month view</source>
        <translation>12-Monats-Sicht</translation>
    </message>
    <message>
        <source>A client leaves</source>
        <translation>Ein Kunde geht</translation>
    </message>
    <message>
        <source>A monthly cost from a start month, plus a one-time setup cost.</source>
        <translation>Monatliche Kosten ab einem Startmonat, plus einmalige Einrichtungskosten.</translation>
    </message>
    <message>
        <source>A scenario is your forecast plus the changes you pick: a hire, a client leaving, a price rise. Your books never change.</source>
        <translation>Ein Szenario ist Ihre Prognose plus die Änderungen, die Sie wählen: eine Einstellung, ein Kunde, der geht, eine Preiserhöhung. Ihre Bücher ändern sich nie.</translation>
    </message>
    <message>
        <source>Add change</source>
        <translation>Änderung hinzufügen</translation>
    </message>
    <message>
        <source>Adds %@ a month by %@.</source>
        <translation>Bringt bis %2$@ %1$@ pro Monat mehr.</translation>
    </message>
    <message>
        <source>Always on the chart while open</source>
        <translation>Immer im Diagramm, solange geöffnet</translation>
    </message>
    <message>
        <source>Ask AI for a scenario</source>
        <translation>KI nach einem Szenario fragen</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Durchschnitt aus</translation>
    </message>
    <message>
        <source>Bars turn orange at 80%% and red past the limit. Overview’s Needs attention shows both. Amounts in %@ at each day’s rate.</source>
        <translation>Balken werden bei 80 %% orange und über dem Limit rot. „Braucht Aufmerksamkeit“ in der Übersicht zeigt beides. Beträge in %@ zum Kurs des jeweiligen Tages.</translation>
    </message>
    <message>
        <source>Bills due</source>
        <translation>Fällige Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>Build a planner scenario for this, with its changes: %@</source>
        <translation>Erstelle dafür ein Planer-Szenario mit seinen Änderungen: %@</translation>
    </message>
    <message>
        <source>Build me a planner scenario: ask me what I’m considering, then add it with its changes.</source>
        <translation>Erstelle mir ein Planer-Szenario: Frag mich, was ich vorhabe, und lege es dann mit seinen Änderungen an.</translation>
    </message>
    <message>
        <source>Built from</source>
        <translation>Grundlage</translation>
    </message>
    <message>
        <source>Cash dips to %@ in %@.</source>
        <translation>Die Liquidität sinkt im %2$@ auf %1$@.</translation>
    </message>
    <message>
        <source>Cash ends where the forecast does.</source>
        <translation>Die Liquidität endet dort, wo die Prognose endet.</translation>
    </message>
    <message>
        <source>Cash stays above today’s balance the whole time.</source>
        <translation>Die Liquidität bleibt die ganze Zeit über dem heutigen Saldo.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Click a dot to show that scenario on the chart. Up to 3.</source>
        <translation>Klicken Sie auf einen Punkt, um das Szenario im Diagramm zu zeigen. Bis zu 3.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Compare · %ld</source>
        <translation>Vergleichen · %ld</translation>
    </message>
    <message>
        <source>Cost change</source>
        <translation>Kostenänderung</translation>
    </message>
    <message>
        <source>Costs %@ a month more by %@.</source>
        <translation>Kostet bis %2$@ %1$@ pro Monat mehr.</translation>
    </message>
    <message>
        <source>Couldn’t add</source>
        <translation>Hinzufügen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t create budgets</source>
        <translation>Budgets konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>Couldn’t rename</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Count this change</source>
        <translation>Diese Änderung einrechnen</translation>
    </message>
    <message>
        <source>Covers money that isn’t recurring or due: Other spending and Other money in.</source>
        <translation>Umfasst Geld, das weder wiederkehrend noch fällig ist: Sonstige Ausgaben und Sonstige Einnahmen.</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld budgets</source>
        <translation>
            <numerusform>%ld Budget erstellen</numerusform>
            <numerusform>%ld Budgets erstellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Create 1 budget</source>
        <translation>1 Budget erstellen</translation>
    </message>
    <message>
        <source>Delete the scenario “%@”?</source>
        <translation>Das Szenario „%@“ löschen?</translation>
    </message>
    <message>
        <source>Due dates</source>
        <translation>Fälligkeiten</translation>
    </message>
    <message>
        <source>Each month</source>
        <translation>Pro Monat</translation>
    </message>
    <message>
        <source>Each one in its own currency, at the latest rate.</source>
        <translation>Jeder in seiner eigenen Währung, zum neuesten Kurs.</translation>
    </message>
    <message>
        <source>Edit limit</source>
        <translation>Limit bearbeiten</translation>
    </message>
    <message>
        <source>Ending cash</source>
        <translation>Liquidität am Ende</translation>
    </message>
    <message>
        <source>Ending cash by month</source>
        <translation>Liquidität am Monatsende</translation>
    </message>
    <message>
        <source>Everything else, averaged over</source>
        <translation>Alles Übrige, gemittelt über</translation>
    </message>
    <message>
        <source>Everything is in %@.</source>
        <translation>Alles ist in %@.</translation>
    </message>
    <message>
        <source>Expense account</source>
        <translation>Aufwandskonto</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Prognose</translation>
    </message>
    <message>
        <source>Forecast %@</source>
        <translation>Prognose %@</translation>
    </message>
    <message>
        <source>Grow all income by a percentage from a month on.</source>
        <translation>Alle Einnahmen ab einem Monat um einen Prozentsatz erhöhen.</translation>
    </message>
    <message>
        <source>Half of it</source>
        <translation>Die Hälfte</translation>
    </message>
    <message>
        <source>Hide empty lines</source>
        <translation>Leere Zeilen ausblenden</translation>
    </message>
    <message>
        <source>Hide from the chart</source>
        <translation>Aus dem Diagramm nehmen</translation>
    </message>
    <message>
        <source>Hire someone</source>
        <translation>Jemanden einstellen</translation>
    </message>
    <message>
        <source>How much of what’s overdue to expect next month.</source>
        <translation>Wie viel vom Überfälligen im nächsten Monat zu erwarten ist.</translation>
    </message>
    <message>
        <source>Interest due</source>
        <translation>Fällige Zinsen</translation>
    </message>
    <message>
        <source>Invoices due</source>
        <translation>Fällige Rechnungen an Kunden</translation>
    </message>
    <message>
        <source>Laptop and setup</source>
        <translation>Laptop und Einrichtung</translation>
    </message>
    <message>
        <source>Last 6 months</source>
        <translation>Letzte 6 Monate</translation>
    </message>
    <message>
        <source>Last month’s accuracy</source>
        <translation>Genauigkeit im Vormonat</translation>
    </message>
    <message>
        <source>Leave this change out</source>
        <translation>Diese Änderung weglassen</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Hauptbuch</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Übrig</translation>
    </message>
    <message>
        <source>Left unused</source>
        <translation>Ungenutzt</translation>
    </message>
    <message>
        <source>Lowest cash</source>
        <translation>Niedrigste Liquidität</translation>
    </message>
    <message>
        <source>Maturities</source>
        <translation>Fälligkeiten von Geldanlagen</translation>
    </message>
    <message>
        <source>Months losing cash</source>
        <translation>Monate mit Liquiditätsabfluss</translation>
    </message>
    <message>
        <source>Near the limit · 80%+</source>
        <translation>Nahe am Limit · 80 %+</translation>
    </message>
    <message>
        <source>Needs a month</source>
        <translation>Braucht einen Monat</translation>
    </message>
    <message>
        <source>Net cash flow</source>
        <translation>Netto-Cashflow</translation>
    </message>
    <message numerus="yes">
        <source>Net cash flow · %ld mo</source>
        <translation>
            <numerusform>Netto-Cashflow · %ld Mon.</numerusform>
            <numerusform>Netto-Cashflow · %ld Mon.</numerusform>
        </translation>
    </message>
    <message>
        <source>Net cash flow · average</source>
        <translation>Netto-Cashflow · Durchschnitt</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>Neues Budget</translation>
    </message>
    <message>
        <source>New expense</source>
        <translation>Neue Ausgabe</translation>
    </message>
    <message>
        <source>New hire</source>
        <translation>Neue Einstellung</translation>
    </message>
    <message>
        <source>New income</source>
        <translation>Neue Einnahme</translation>
    </message>
    <message>
        <source>New scenario</source>
        <translation>Neues Szenario</translation>
    </message>
    <message>
        <source>No changes are on, so this is the forecast as it is.</source>
        <translation>Keine Änderung ist an, also ist das die Prognose, wie sie ist.</translation>
    </message>
    <message>
        <source>No changes yet. Add a hire, a client leaving or a price rise and see what it does to cash.</source>
        <translation>Noch keine Änderungen. Fügen Sie eine Einstellung, einen gehenden Kunden oder eine Preiserhöhung hinzu und sehen Sie, was das für die Liquidität bedeutet.</translation>
    </message>
    <message>
        <source>No month loses cash</source>
        <translation>Kein Monat mit Liquiditätsabfluss</translation>
    </message>
    <message>
        <source>No scenarios yet.</source>
        <translation>Noch keine Szenarien.</translation>
    </message>
    <message>
        <source>None of it</source>
        <translation>Nichts davon</translation>
    </message>
    <message>
        <source>Nothing booked here in %@.</source>
        <translation>Im %@ nichts gebucht.</translation>
    </message>
    <message>
        <source>Of the limit</source>
        <translation>Vom Limit</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>One-time · money in</source>
        <translation>Einmalig · Einnahme</translation>
    </message>
    <message>
        <source>One-time · money out</source>
        <translation>Einmalig · Ausgabe</translation>
    </message>
    <message>
        <source>Open Recurring</source>
        <translation>Wiederkehrend öffnen</translation>
    </message>
    <message>
        <source>Open Scenarios</source>
        <translation>Szenarien öffnen</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates</source>
        <translation>Offene Rechnungen und Eingangsrechnungen zu ihren Fälligkeiten</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>Other currencies, at the latest rate</source>
        <translation>Andere Währungen, zum neuesten Kurs</translation>
    </message>
    <message>
        <source>Other money in</source>
        <translation>Sonstige Einnahmen</translation>
    </message>
    <message>
        <source>Other spending</source>
        <translation>Sonstige Ausgaben</translation>
    </message>
    <message>
        <source>Over in %ld of 6 months</source>
        <translation>In %ld von 6 Monaten darüber</translation>
    </message>
    <message>
        <source>Overview stops warning about this account. You can undo this from Activity.</source>
        <translation>Die Übersicht warnt nicht mehr zu diesem Konto. Sie können das unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>Prices up 10%</source>
        <translation>Preise +10 %</translation>
    </message>
    <message>
        <source>Projected cash</source>
        <translation>Erwartete Liquidität</translation>
    </message>
    <message>
        <source>Raise prices</source>
        <translation>Preise erhöhen</translation>
    </message>
    <message>
        <source>Raise prices 10%</source>
        <translation>Preise um 10 % erhöhen</translation>
    </message>
    <message>
        <source>Read-only. Try changes in</source>
        <translation>Nur lesen. Änderungen ausprobieren in</translation>
    </message>
    <message>
        <source>Recurring income</source>
        <translation>Wiederkehrende Einnahmen</translation>
    </message>
    <message>
        <source>Recurring items, on their dates</source>
        <translation>Wiederkehrende Posten, zu ihren Terminen</translation>
    </message>
    <message>
        <source>Remove this budget?</source>
        <translation>Dieses Budget entfernen?</translation>
    </message>
    <message>
        <source>Revenue growth · all income</source>
        <translation>Umsatzwachstum · alle Einnahmen</translation>
    </message>
    <message>
        <source>Scenario %ld</source>
        <translation>Szenario %ld</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Szenarien</translation>
    </message>
    <message>
        <source>Set a limit</source>
        <translation>Limit setzen</translation>
    </message>
    <message>
        <source>Set monthly limits from what you usually spend</source>
        <translation>Monatliche Limits aus Ihren üblichen Ausgaben festlegen</translation>
    </message>
    <message>
        <source>Show on the chart</source>
        <translation>Im Diagramm zeigen</translation>
    </message>
    <message>
        <source>Spending limit</source>
        <translation>Ausgabenlimit</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Ausgegeben</translation>
    </message>
    <message>
        <source>Start blank</source>
        <translation>Leer beginnen</translation>
    </message>
    <message>
        <source>Start with 1 change</source>
        <translation>Mit 1 Änderung beginnen</translation>
    </message>
    <message>
        <source>Start with 2 changes</source>
        <translation>Mit 2 Änderungen beginnen</translation>
    </message>
    <message>
        <source>Stop a recurring income item from the month you choose.</source>
        <translation>Einen wiederkehrenden Einnahmeposten ab dem gewählten Monat stoppen.</translation>
    </message>
    <message>
        <source>Stops</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>Suggested limit</source>
        <translation>Vorgeschlagenes Limit</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>The forecast is read-only. Try changes in Scenarios.</source>
        <translation>Die Prognose ist schreibgeschützt. Probieren Sie Änderungen in Szenarien aus.</translation>
    </message>
    <message>
        <source>Today · %@</source>
        <translation>Heute · %@</translation>
    </message>
    <message>
        <source>Try a what-if before you decide</source>
        <translation>Probieren Sie ein Was-wäre-wenn, bevor Sie entscheiden</translation>
    </message>
    <message>
        <source>Up to 3 scenarios, each in its own colour.</source>
        <translation>Bis zu 3 Szenarien, jedes in seiner eigenen Farbe.</translation>
    </message>
    <message>
        <source>Updated %@</source>
        <translation>Aktualisiert %@</translation>
    </message>
    <message>
        <source>Warn on Overview at 80% and 100%</source>
        <translation>In der Übersicht bei 80 % und 100 % warnen</translation>
    </message>
    <message>
        <source>We looked at the last 3 months of each expense account and rounded up. Pick the ones to watch; Overview warns you at 80% and 100%.</source>
        <translation>Wir haben die letzten 3 Monate jedes Aufwandskontos betrachtet und aufgerundet. Wählen Sie die zu beobachtenden aus; die Übersicht warnt bei 80 % und 100 %.</translation>
    </message>
    <message>
        <source>With %@</source>
        <translation>Mit %@</translation>
    </message>
    <message>
        <source>actual, then forecast</source>
        <translation>Ist, dann Prognose</translation>
    </message>
    <message>
        <source>all costs</source>
        <translation>alle Kosten</translation>
    </message>
    <message>
        <source>avg %@</source>
        <translation>Ø %@</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>Milliarden</translation>
    </message>
    <message>
        <source>forecast %@</source>
        <translation>Prognose %@</translation>
    </message>
    <message>
        <source>forecast %ld</source>
        <translation>Prognose %ld</translation>
    </message>
    <message>
        <source>forecast vs actual</source>
        <translation>Prognose gegen Ist</translation>
    </message>
    <message>
        <source>from %@ today</source>
        <translation>von heute %@</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>Millionen</translation>
    </message>
    <message>
        <source>month closed</source>
        <translation>Monat abgeschlossen</translation>
    </message>
    <message>
        <source>nothing spent</source>
        <translation>nichts ausgegeben</translation>
    </message>
    <message>
        <source>nothing spent %@–%@</source>
        <translation>nichts ausgegeben %@–%@</translation>
    </message>
    <message>
        <source>of %@ limit</source>
        <translation>von %@ Limit</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>on chart</source>
        <translation>im Diagramm</translation>
    </message>
    <message>
        <source>once</source>
        <translation>einmalig</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>pro Monat</translation>
    </message>
    <message>
        <source>same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>Tausend</translation>
    </message>
    <message>
        <source>under their limit</source>
        <translation>unter ihrem Limit</translation>
    </message>
    <message>
        <source>vs forecast</source>
        <translation>gegen Prognose</translation>
    </message>
    <message>
        <source>“What if Acme leaves in April and we hire one designer?”</source>
        <translation>„Was, wenn Acme im April geht und wir einen Designer einstellen?“</translation>
    </message>
    <message>
        <source>Change costs by %</source>
        <translation>Kosten um % ändern</translation>
    </message>
    <message>
        <source>Change income by %</source>
        <translation>Einnahmen um % ändern</translation>
    </message>
    <message>
        <source>Lose a recurring item</source>
        <translation>Einen wiederkehrenden Posten verlieren</translation>
    </message>
    <message>
        <source>New monthly expense</source>
        <translation>Neue monatliche Ausgabe</translation>
    </message>
    <message>
        <source>New monthly income</source>
        <translation>Neue monatliche Einnahme</translation>
    </message>
    <message>
        <source>One-time item</source>
        <translation>Einmaliger Posten</translation>
    </message>
    <message>
        <source>%@ with this limit</source>
        <translation>%@ mit diesem Limit</translation>
    </message>
    <message>
        <source>3-mo avg %@</source>
        <translation>3-Mon.-Ø %@</translation>
    </message>
    <message>
        <source>A monthly limit for one expense account.</source>
        <translation>Ein monatliches Limit für ein Aufwandskonto.</translation>
    </message>
    <message>
        <source>Add limit</source>
        <translation>Limit hinzufügen</translation>
    </message>
    <message>
        <source>New limit</source>
        <translation>Neues Limit</translation>
    </message>
    <message>
        <source>Save limit</source>
        <translation>Limit sichern</translation>
    </message>
    <message>
        <source>Spending in other currencies counts at that day’s rate.</source>
        <translation>Ausgaben in anderen Währungen zählen zum Kurs des jeweiligen Tages.</translation>
    </message>
    <message>
        <source>near</source>
        <translation>nahe</translation>
    </message>
    <message>
        <source>over</source>
        <translation>darüber</translation>
    </message>
    <message>
        <source>2 wk</source>
        <translation>2 Wo.</translation>
    </message>
    <message>
        <source>A client or retainer ends</source>
        <translation>Ein Kunde oder Pauschalauftrag endet</translation>
    </message>
    <message>
        <source>A recurring item stops</source>
        <translation>Ein wiederkehrender Posten endet</translation>
    </message>
    <message>
        <source>A single payment in</source>
        <translation>Eine einzelne Einzahlung</translation>
    </message>
    <message>
        <source>A single payment out</source>
        <translation>Eine einzelne Auszahlung</translation>
    </message>
    <message>
        <source>Add a change</source>
        <translation>Änderung hinzufügen</translation>
    </message>
    <message>
        <source>All costs</source>
        <translation>Alle Kosten</translation>
    </message>
    <message>
        <source>Amount each month</source>
        <translation>Betrag pro Monat</translation>
    </message>
    <message>
        <source>Applies to recurring costs and the recent average.</source>
        <translation>Gilt für wiederkehrende Kosten und den jüngsten Durchschnitt.</translation>
    </message>
    <message>
        <source>Applies to recurring income and the recent average.</source>
        <translation>Gilt für wiederkehrende Einnahmen und den jüngsten Durchschnitt.</translation>
    </message>
    <message>
        <source>Applies to that account’s recurring costs.</source>
        <translation>Gilt für die wiederkehrenden Kosten dieses Kontos.</translation>
    </message>
    <message>
        <source>Cancel a subscription</source>
        <translation>Ein Abo kündigen</translation>
    </message>
    <message>
        <source>Cash by %@</source>
        <translation>Liquidität bis %@</translation>
    </message>
    <message>
        <source>Change by %</source>
        <translation>Um % ändern</translation>
    </message>
    <message>
        <source>Costs %@ from %@</source>
        <translation>Kosten %@ ab %@</translation>
    </message>
    <message>
        <source>Edit change</source>
        <translation>Änderung bearbeiten</translation>
    </message>
    <message>
        <source>Grow or shrink all income</source>
        <translation>Alle Einnahmen erhöhen oder senken</translation>
    </message>
    <message>
        <source>Income %@ from %@</source>
        <translation>Einnahmen %@ ab %@</translation>
    </message>
    <message>
        <source>Monthly amount</source>
        <translation>Monatlicher Betrag</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Name (optional)</translation>
    </message>
    <message>
        <source>New cost each month</source>
        <translation>Neue Kosten pro Monat</translation>
    </message>
    <message>
        <source>New cost from %@</source>
        <translation>Neue Kosten ab %@</translation>
    </message>
    <message>
        <source>New income each month</source>
        <translation>Neue Einnahme pro Monat</translation>
    </message>
    <message>
        <source>New income from %@</source>
        <translation>Neue Einnahme ab %@</translation>
    </message>
    <message>
        <source>No %@ rate yet. Add one in Settings.</source>
        <translation>Noch kein %@-Kurs. Fügen Sie einen in den Einstellungen hinzu.</translation>
    </message>
    <message>
        <source>No recurring costs yet.</source>
        <translation>Noch keine wiederkehrenden Kosten.</translation>
    </message>
    <message>
        <source>No recurring income yet.</source>
        <translation>Noch keine wiederkehrenden Einnahmen.</translation>
    </message>
    <message>
        <source>Not on one account</source>
        <translation>Nicht auf einem Konto</translation>
    </message>
    <message>
        <source>Occurrences from this month on are removed.</source>
        <translation>Termine ab diesem Monat entfallen.</translation>
    </message>
    <message>
        <source>One-time</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>One-time cost in %@</source>
        <translation>Einmalige Kosten im %@</translation>
    </message>
    <message>
        <source>One-time income in %@</source>
        <translation>Einmalige Einnahme im %@</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>Laufend</translation>
    </message>
    <message>
        <source>Part of “%@”. Your books don’t change.</source>
        <translation>Teil von „%@“. Ihre Bücher ändern sich nicht.</translation>
    </message>
    <message>
        <source>Raise or cut costs</source>
        <translation>Kosten erhöhen oder senken</translation>
    </message>
    <message>
        <source>Stop a recurring item</source>
        <translation>Posten beenden</translation>
    </message>
    <message>
        <source>Stops from</source>
        <translation>Endet ab</translation>
    </message>
    <message>
        <source>The scenario’s forecast changes. You can undo this from Activity.</source>
        <translation>Die Prognose des Szenarios ändert sich. Sie können das unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Which costs</source>
        <translation>Welche Kosten</translation>
    </message>
    <message>
        <source>Which item stops</source>
        <translation>Welcher Posten endet</translation>
    </message>
    <message>
        <source>qtr</source>
        <translation>Quartal</translation>
    </message>
    <message>
        <source>wk</source>
        <translation>Wo.</translation>
    </message>
    <message>
        <source>yr</source>
        <translation>J.</translation>
    </message>
    <message>
        <source>≈ %@ at today’s rate</source>
        <translation>≈ %@ zum heutigen Kurs</translation>
    </message>
    <message>
        <source>Show every budget</source>
        <translation>Alle Budgets zeigen</translation>
    </message>
    <message>
        <source>Show only these</source>
        <translation>Nur diese zeigen</translation>
    </message>
    <message>
        <source>%@ isn’t closed yet.</source>
        <translation>%@ ist noch nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>%@ · from Business profile</source>
        <translation>%@ · aus dem Unternehmensprofil</translation>
    </message>
    <message>
        <source>AI analysis</source>
        <translation>KI-Analyse</translation>
    </message>
    <message>
        <source>AI commentary</source>
        <translation>KI-Kommentar</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are left out.</source>
        <translation>Konten ohne Buchungen im Zeitraum sind ausgelassen.</translation>
    </message>
    <message>
        <source>Adds the Change and % columns</source>
        <translation>Fügt die Spalten Veränderung und % hinzu</translation>
    </message>
    <message>
        <source>Adds the Change column</source>
        <translation>Fügt die Spalte Veränderung hinzu</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>Mindestens 6 Zeichen</translation>
    </message>
    <message>
        <source>Books are closed through %@; figures after that date can still change.</source>
        <translation>Die Bücher sind bis %@ abgeschlossen; spätere Zahlen können sich noch ändern.</translation>
    </message>
    <message>
        <source>Branded, ready to share</source>
        <translation>Mit Ihrem Branding, bereit zum Teilen</translation>
    </message>
    <message numerus="yes">
        <source>CSV · %ld rows</source>
        <translation>
            <numerusform>CSV · %ld Zeile</numerusform>
            <numerusform>CSV · %ld Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV · every account shown</source>
        <translation>CSV · jedes angezeigte Konto</translation>
    </message>
    <message>
        <source>Comma-separated text</source>
        <translation>Kommagetrennter Text</translation>
    </message>
    <message>
        <source>Comparison with %@</source>
        <translation>Vergleich mit %@</translation>
    </message>
    <message>
        <source>Every line, as on screen</source>
        <translation>Jede Zeile, wie auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Every taxed line</source>
        <translation>Jede besteuerte Zeile</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>%@ exportieren</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF exportieren…</translation>
    </message>
    <message>
        <source>Fiscal years %@ – %@</source>
        <translation>Geschäftsjahre %@ – %@</translation>
    </message>
    <message>
        <source>For spreadsheets and your accountant</source>
        <translation>Für Tabellen und Ihre Steuerberatung</translation>
    </message>
    <message>
        <source>For the %@ months ended %@</source>
        <translation>Für die %@ Monate bis %@</translation>
    </message>
    <message>
        <source>For the month ended %@</source>
        <translation>Für den Monat bis %@</translation>
    </message>
    <message>
        <source>For the period from %@ to %@</source>
        <translation>Für den Zeitraum vom %@ bis %@</translation>
    </message>
    <message>
        <source>For the quarter ended %@</source>
        <translation>Für das Quartal bis %@</translation>
    </message>
    <message>
        <source>For the year ended %@</source>
        <translation>Für das Jahr bis %@</translation>
    </message>
    <message>
        <source>Landscape [paper]</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Logo and company details</source>
        <translation>Logo und Firmenangaben</translation>
    </message>
    <message>
        <source>Matches the figures</source>
        <translation>Passt zu den Zahlen</translation>
    </message>
    <message>
        <source>Not audited.</source>
        <translation>Nicht geprüft.</translation>
    </message>
    <message>
        <source>One PDF with a cover, the statements and their checks, for your accountant, investors or bank.</source>
        <translation>Ein PDF mit Deckblatt, den Abschlüssen und ihren Prüfungen, für Steuerberatung, Investoren oder Bank.</translation>
    </message>
    <message>
        <source>Open · figures can change</source>
        <translation>Offen · Zahlen können sich ändern</translation>
    </message>
    <message>
        <source>Page %@ of %@</source>
        <translation>Seite %@ von %@</translation>
    </message>
    <message>
        <source>Portrait [paper]</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Prepared from %@’s books in Kelvo.</source>
        <translation>Erstellt aus den Büchern von %@ in Kelvo.</translation>
    </message>
    <message>
        <source>Quotes %@</source>
        <translation>Nennt %@</translation>
    </message>
    <message>
        <source>The PDF is marked “Open · figures can change”.</source>
        <translation>Das PDF ist als „Offen · Zahlen können sich ändern“ markiert.</translation>
    </message>
    <message>
        <source>The return on your letterhead</source>
        <translation>Die Erklärung auf Ihrem Briefkopf</translation>
    </message>
    <message>
        <source>The same figures and cards you see on the page, for %@.</source>
        <translation>Dieselben Zahlen und Karten wie auf der Seite, für %@.</translation>
    </message>
    <message>
        <source>These lines can still change.</source>
        <translation>Diese Zeilen können sich noch ändern.</translation>
    </message>
    <message>
        <source>This export isn’t available in this version yet.</source>
        <translation>Dieser Export ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Written with AI on %@</source>
        <translation>Mit KI geschrieben am %@</translation>
    </message>
    <message>
        <source>Written with AI on %@ · reviewed by %@</source>
        <translation>Mit KI geschrieben am %@ · geprüft von %@</translation>
    </message>
    <message>
        <source>Your letterhead, landscape</source>
        <translation>Ihr Briefkopf, Querformat</translation>
    </message>
    <message>
        <source>Your letterhead, portrait</source>
        <translation>Ihr Briefkopf, Hochformat</translation>
    </message>
    <message>
        <source>generated %@ with Kelvo</source>
        <translation>erstellt am %@ mit Kelvo</translation>
    </message>
    <message>
        <source>hidden in the panel</source>
        <translation>im Bereich ausgeblendet</translation>
    </message>
    <message>
        <source>tax return</source>
        <translation>Steuererklärung</translation>
    </message>
    <message>
        <source>— %@ is before these books start (%@).</source>
        <translation>— %@ liegt vor dem Beginn dieser Buchhaltung (%@).</translation>
    </message>
    <message>
        <source>%@ against %@</source>
        <translation>%@ gegenüber %@</translation>
    </message>
    <message>
        <source>%@ at a glance</source>
        <translation>%@ auf einen Blick</translation>
    </message>
    <message>
        <source>%@ figures may still change.</source>
        <translation>Die Zahlen für %@ können sich noch ändern.</translation>
    </message>
    <message>
        <source>%@ of %@ passed</source>
        <translation>%@ von %@ bestanden</translation>
    </message>
    <message>
        <source>%@ of 3 statements have one · the others go without</source>
        <translation>%@ von 3 Berichten haben einen · die anderen erscheinen ohne</translation>
    </message>
    <message>
        <source>%@ of income</source>
        <translation>%@ der Einnahmen</translation>
    </message>
    <message>
        <source>Analytics summary</source>
        <translation>Analyse-Übersicht</translation>
    </message>
    <message>
        <source>Books are closed through %@, so every figure in this pack is final.</source>
        <translation>Die Bücher sind bis %@ abgeschlossen, daher sind alle Zahlen in diesem Paket endgültig.</translation>
    </message>
    <message>
        <source>Books are closed through %@; %@ figures may still change.</source>
        <translation>Die Bücher sind bis %@ abgeschlossen; die Zahlen für %@ können sich noch ändern.</translation>
    </message>
    <message>
        <source>Cash forecast</source>
        <translation>Liquiditätsprognose</translation>
    </message>
    <message>
        <source>Checks [pack]</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Compare with the month before</source>
        <translation>Mit dem Vormonat vergleichen</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Cover with key figures</source>
        <translation>Deckblatt mit Kennzahlen</translation>
    </message>
    <message>
        <source>Every page is marked “Open · figures can change”.</source>
        <translation>Jede Seite ist als „Offen · Zahlen können sich ändern“ markiert.</translation>
    </message>
    <message>
        <source>Export pack…</source>
        <translation>Paket exportieren…</translation>
    </message>
    <message>
        <source>Extras [pack]</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Statements [pack]</source>
        <translation>Finanzberichte</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Income, expenses, net income and the checks</source>
        <translation>Einnahmen, Ausgaben, Gewinn und die Prüfungen</translation>
    </message>
    <message>
        <source>None yet: analyse the month’s reports first</source>
        <translation>Noch keiner: Analysieren Sie zuerst die Berichte des Monats</translation>
    </message>
    <message>
        <source>One page, the cards from Analytics</source>
        <translation>Eine Seite mit den Karten aus Analysen</translation>
    </message>
    <message>
        <source>One page, the next 12 months from Planner</source>
        <translation>Eine Seite mit den nächsten 12 Monaten aus dem Planer</translation>
    </message>
    <message>
        <source>The pack’s statements show %@ beside %@, with Change</source>
        <translation>Die Berichte des Pakets zeigen %@ neben %@, mit Veränderung</translation>
    </message>
    <message>
        <source>This report</source>
        <translation>Dieser Bericht</translation>
    </message>
    <message>
        <source>a loss</source>
        <translation>ein Verlust</translation>
    </message>
    <message>
        <source>prepared %@</source>
        <translation>erstellt am %@</translation>
    </message>
    <message>
        <source>PDF + CSV · 2 files</source>
        <translation>PDF + CSV · 2 Dateien</translation>
    </message>
    <message>
        <source>Same name, one file each, as Taxes saves today</source>
        <translation>Gleicher Name, je eine Datei, wie Steuern heute speichert</translation>
    </message>
    <message>
        <source>Tax lines as a CSV next to the PDF</source>
        <translation>Steuerzeilen als CSV neben dem PDF</translation>
    </message>
    <message>
        <source>%@ forecast vs actual</source>
        <translation>%@ Prognose vs. Ist</translation>
    </message>
    <message>
        <source>%@ in 6 months</source>
        <translation>%@ in 6 Monaten</translation>
    </message>
    <message>
        <source>A forecast from the books as they are today, not a promise. Not audited.</source>
        <translation>Eine Prognose aus den Büchern, wie sie heute sind, kein Versprechen. Nicht geprüft.</translation>
    </message>
    <message>
        <source>Changes in this scenario</source>
        <translation>Änderungen in diesem Szenario</translation>
    </message>
    <message>
        <source>Everything else at the recent 3-month average.</source>
        <translation>Alles andere zum Durchschnitt der letzten 3 Monate.</translation>
    </message>
    <message>
        <source>How it’s built</source>
        <translation>So entsteht sie</translation>
    </message>
    <message>
        <source>Net cash flow · next 6 mo</source>
        <translation>Netto-Cashflow · nächste 6 Mon.</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates; overdue ones in the first month.</source>
        <translation>Offene Rechnungen und Eingangsrechnungen zu ihren Fälligkeiten; überfällige im ersten Monat.</translation>
    </message>
    <message>
        <source>Other currencies at the latest rate you entered.</source>
        <translation>Andere Währungen zum zuletzt eingegebenen Kurs.</translation>
    </message>
    <message>
        <source>Recurring items on their dates.</source>
        <translation>Wiederkehrende Posten zu ihren Terminen.</translation>
    </message>
    <message>
        <source>Scenario · %@</source>
        <translation>Szenario · %@</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Sechs Monate</translation>
    </message>
    <message>
        <source>avg %@ / mo</source>
        <translation>Ø %@ / Mon.</translation>
    </message>
    <message>
        <source>built from recurring items, due dates and recent averages</source>
        <translation>aus wiederkehrenden Posten, Fälligkeiten und jüngsten Durchschnitten</translation>
    </message>
    <message>
        <source>Next six months</source>
        <translation>Nächste sechs Monate</translation>
    </message>
    <message>
        <source>%@ is still open · figures may change</source>
        <translation>%@ ist noch offen · Zahlen können sich ändern</translation>
    </message>
    <message>
        <source>Net income change</source>
        <translation>Veränderung des Periodenergebnisses</translation>
    </message>
    <message>
        <source>Operating cost · %@</source>
        <translation>Betriebsaufwand · %@</translation>
    </message>
    <message>
        <source>Recurring share</source>
        <translation>Wiederkehrender Anteil</translation>
    </message>
    <message>
        <source>What moved · %@ vs %@</source>
        <translation>Was sich bewegt hat · %@ vs. %@</translation>
    </message>
    <message>
        <source>%@, as on the page</source>
        <translation>%@, wie auf der Seite</translation>
    </message>
    <message>
        <source>%ld of %ld cards</source>
        <translation>%ld von %ld Karten</translation>
    </message>
    <message>
        <source>CSV · one row per month</source>
        <translation>CSV · eine Zeile pro Monat</translation>
    </message>
    <message>
        <source>Ending cash for the next 12 months, and how it’s built.</source>
        <translation>Liquidität am Ende der nächsten 12 Monate und wie sie entsteht.</translation>
    </message>
    <message>
        <source>Month by month, for spreadsheets</source>
        <translation>Monat für Monat, für Tabellen</translation>
    </message>
    <message>
        <source>Trend figures</source>
        <translation>Trendzahlen</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 Tage</translation>
    </message>
    <message>
        <source>Add payment details</source>
        <translation>Zahlungsangaben hinzufügen</translation>
    </message>
    <message>
        <source>Agents can read and work in any workspace in your list by name, not only the open one.</source>
        <translation>Agenten können jede Buchhaltung Ihrer Liste per Namen lesen und darin arbeiten, nicht nur die geöffnete.</translation>
    </message>
    <message>
        <source>All in my list</source>
        <translation>Alle meiner Liste</translation>
    </message>
    <message>
        <source>All · %ld</source>
        <translation>Alle · %ld</translation>
    </message>
    <message>
        <source>Any currency</source>
        <translation>Jede Währung</translation>
    </message>
    <message>
        <source>App icon · square</source>
        <translation>App-Symbol · quadratisch</translation>
    </message>
    <message>
        <source>As the bank has it</source>
        <translation>Wie bei der Bank hinterlegt</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>Markenname</translation>
    </message>
    <message>
        <source>Change in Numbering</source>
        <translation>In Nummerierung ändern</translation>
    </message>
    <message>
        <source>Changes save as you type, and can be undone with Ctrl+Z or in Activity.</source>
        <translation>Änderungen werden beim Tippen gesichert und lassen sich mit Strg+Z oder unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>Chat history</source>
        <translation>Chatverlauf</translation>
    </message>
    <message>
        <source>Chats in Kelvo, whichever model you used.</source>
        <translation>Chats in Kelvo, egal mit welchem Modell.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear chat history?</source>
        <translation>Chatverlauf löschen?</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Verlauf löschen…</translation>
    </message>
    <message>
        <source>Contact details</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>Create workspaces</source>
        <translation>Buchhaltungen anlegen</translation>
    </message>
    <message>
        <source>Customers can have their own.</source>
        <translation>Kunden können eine eigene haben.</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Gefahrenbereich</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Gestaltung</translation>
    </message>
    <message>
        <source>Design, colour, logo, layout and titles are in Invoice design, with a live preview.</source>
        <translation>Gestaltung, Farbe, Logo, Layout und Titel finden Sie unter Rechnungsgestaltung, mit Live-Vorschau.</translation>
    </message>
    <message>
        <source>Each workspace keeps its own permissions below. An answer always says which books it used.</source>
        <translation>Jede Buchhaltung behält unten ihre eigenen Berechtigungen. Eine Antwort nennt immer die Buchhaltung, die sie verwendet hat.</translation>
    </message>
    <message>
        <source>Essential · %ld</source>
        <translation>Wesentliche · %ld</translation>
    </message>
    <message>
        <source>Every chat about these books is deleted from this computer. Your books don’t change.</source>
        <translation>Alle Chats zu dieser Buchhaltung werden von diesem Computer gelöscht. Ihre Bücher ändern sich nicht.</translation>
    </message>
    <message>
        <source>For these books: %@</source>
        <translation>Für diese Buchhaltung: %@</translation>
    </message>
    <message>
        <source>Forget these books in the workspace switcher. The file stays where it is; open it again any time.</source>
        <translation>Diese Buchhaltung aus der Liste zum Wechseln entfernen. Die Datei bleibt, wo sie ist; Sie können sie jederzeit wieder öffnen.</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identität</translation>
    </message>
    <message>
        <source>Invoice numbers: %@ next</source>
        <translation>Rechnungsnummern: als Nächstes %@</translation>
    </message>
    <message>
        <source>Keep chat history</source>
        <translation>Chatverlauf behalten</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Rechtliches</translation>
    </message>
    <message>
        <source>Lets an agent set up new books, e.g. for a side project. It can never delete one.</source>
        <translation>Erlaubt einem Agenten, eine neue Buchhaltung anzulegen, z. B. für ein Nebenprojekt. Löschen kann er nie eine.</translation>
    </message>
    <message>
        <source>Logo &amp; app icon</source>
        <translation>Logo &amp; App-Symbol</translation>
    </message>
    <message>
        <source>Logo · any shape</source>
        <translation>Logo · beliebige Form</translation>
    </message>
    <message>
        <source>Nothing else prints yet.</source>
        <translation>Sonst wird noch nichts gedruckt.</translation>
    </message>
    <message>
        <source>Off keeps them in your books but leaves them off invoices and statements from your main brand. Most countries expect them on invoices that charge tax.</source>
        <translation>Aus behält sie in Ihren Büchern, lässt sie aber auf Rechnungen und Kontoauszügen Ihrer Hauptmarke weg. Die meisten Länder erwarten sie auf Rechnungen mit Steuer.</translation>
    </message>
    <message>
        <source>Only the open one</source>
        <translation>Nur den geöffneten</translation>
    </message>
    <message>
        <source>Open Invoice design</source>
        <translation>Rechnungsgestaltung öffnen</translation>
    </message>
    <message>
        <source>Optional. Printed beside the tax ID when your country requires it.</source>
        <translation>Optional. Wird neben der USt-IdNr. gedruckt, wenn Ihr Land es verlangt.</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>Zahlungsangaben</translation>
    </message>
    <message>
        <source>Printed line by line, as you type it.</source>
        <translation>Wird Zeile für Zeile so gedruckt, wie Sie es eingeben.</translation>
    </message>
    <message>
        <source>Printed on every invoice from your main brand, beside the customer or in the footer. Leave out what you don’t want to show.</source>
        <translation>Wird auf jeder Rechnung Ihrer Hauptmarke gedruckt, neben dem Kunden oder in der Fußzeile. Lassen Sie weg, was nicht erscheinen soll.</translation>
    </message>
    <message>
        <source>Printed on invoices as</source>
        <translation>Auf Rechnungen gedruckt als</translation>
    </message>
    <message>
        <source>Printed on unpaid invoices in that currency, and left off once they’re paid.</source>
        <translation>Wird auf unbezahlten Rechnungen in dieser Währung gedruckt und weggelassen, sobald sie bezahlt sind.</translation>
    </message>
    <message>
        <source>Prints as</source>
        <translation>Wird gedruckt als</translation>
    </message>
    <message>
        <source>Puts the .kelvo file (and, if you choose, its backups) in the Trash. You can put it back from the file manager until you empty the Trash.</source>
        <translation>Legt die .kelvo-Datei (und auf Wunsch ihre Sicherungen) in den Papierkorb. Bis Sie den Papierkorb leeren, können Sie sie im Dateimanager zurücklegen.</translation>
    </message>
    <message>
        <source>Reach other workspaces</source>
        <translation>Andere Buchhaltungen erreichen</translation>
    </message>
    <message>
        <source>Show the tax ID and registration number on invoices</source>
        <translation>USt-IdNr. und Registernummer auf Rechnungen zeigen</translation>
    </message>
    <message>
        <source>Some AI apps work better with fewer tools. Essential keeps the everyday ones; the rest still work when asked for by name.</source>
        <translation>Manche KI-Apps arbeiten mit weniger Werkzeugen besser. „Wesentliche“ behält die alltäglichen; die übrigen funktionieren weiterhin, wenn sie per Namen aufgerufen werden.</translation>
    </message>
    <message>
        <source>Stored on this computer with each set of books, not in the books file.</source>
        <translation>Wird auf diesem Computer bei jeder Buchhaltung gespeichert, nicht in der Buchhaltungsdatei.</translation>
    </message>
    <message>
        <source>Street, city, postcode, country</source>
        <translation>Straße, Ort, PLZ, Land</translation>
    </message>
    <message>
        <source>The company behind every brand. Each brand chooses whether its invoices show these numbers.</source>
        <translation>Das Unternehmen hinter jeder Marke. Jede Marke entscheidet, ob ihre Rechnungen diese Nummern zeigen.</translation>
    </message>
    <message>
        <source>Tools agents see</source>
        <translation>Werkzeuge für Agenten</translation>
    </message>
    <message>
        <source>Until I clear it</source>
        <translation>Bis ich ihn lösche</translation>
    </message>
    <message>
        <source>Used on invoices in %@</source>
        <translation>Für Rechnungen in %@</translation>
    </message>
    <message>
        <source>Used when a currency has no block of its own</source>
        <translation>Für Währungen ohne eigenen Block</translation>
    </message>
    <message>
        <source>Who these books belong to, and your main brand: shown in the sidebar and on invoices, statements and reports.</source>
        <translation>Wem diese Buchhaltung gehört, und Ihre Hauptmarke: angezeigt in der Seitenleiste und auf Rechnungen, Kontoauszügen und Berichten.</translation>
    </message>
    <message>
        <source>Your logo prints on invoices, statements and reports as it is, any shape. The app icon is the small square in the sidebar and switcher.</source>
        <translation>Ihr Logo wird auf Rechnungen, Kontoauszügen und Berichten unverändert gedruckt, in jeder Form. Das App-Symbol ist das kleine Quadrat in Seitenleiste und Umschalter.</translation>
    </message>
    <message>
        <source>e.g. +62 21 555 0123</source>
        <translation>z. B. +49 30 1234567</translation>
    </message>
    <message>
        <source>e.g. 123 456 7890</source>
        <translation>z. B. DE89 3704 0044 0532 0130 00</translation>
    </message>
    <message>
        <source>e.g. BCA, Mercury, DBS</source>
        <translation>z. B. Sparkasse, Deutsche Bank, N26</translation>
    </message>
    <message>
        <source>e.g. NIB, company number</source>
        <translation>z. B. Handelsregisternummer (HRB)</translation>
    </message>
    <message>
        <source>e.g. NPWP, VAT or EIN</source>
        <translation>z. B. DE123456789</translation>
    </message>
    <message>
        <source>e.g. Put the invoice number in the transfer note</source>
        <translation>z. B. Rechnungsnummer im Verwendungszweck angeben</translation>
    </message>
    <message>
        <source>e.g. Harbour Design</source>
        <translation>z. B. Hafenblick Design</translation>
    </message>
    <message>
        <source>e.g. Harbour Design Ltd.</source>
        <translation>z. B. Hafenblick Design GmbH</translation>
    </message>
    <message>
        <source>e.g. billing@example.com</source>
        <translation>z. B. billing@example.com</translation>
    </message>
    <message>
        <source>e.g. example.com</source>
        <translation>z. B. example.com</translation>
    </message>
    <message>
        <source>%@ a year</source>
        <translation>%@ pro Jahr</translation>
    </message>
    <message>
        <source>%@ for %@</source>
        <translation>%@ für %@</translation>
    </message>
    <message>
        <source>%@ interest so far</source>
        <translation>%@ Zinsen bisher</translation>
    </message>
    <message>
        <source>%@ on %@ cost</source>
        <translation>%@ auf %@ Anschaffungskosten</translation>
    </message>
    <message>
        <source>%@ per %@</source>
        <translation>%@ pro %@</translation>
    </message>
    <message>
        <source>%@ rate · Settings › Currencies</source>
        <translation>Kurs vom %@ · Einstellungen › Währungen</translation>
    </message>
    <message>
        <source>%@ reinvested · %@</source>
        <translation>%@ wiederangelegt · %@</translation>
    </message>
    <message>
        <source>%@-for-1 split</source>
        <translation>Aktiensplit %@ zu 1</translation>
    </message>
    <message numerus="yes">
        <source>%ld days old</source>
        <translation>
            <numerusform>%ld Tag alt</numerusform>
            <numerusform>%ld Tage alt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings are sold out, so the list hides them.</source>
        <translation>
            <numerusform>%ld Position ist ausverkauft, daher blendet die Liste sie aus.</numerusform>
            <numerusform>%ld Positionen sind ausverkauft, daher blendet die Liste sie aus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings have no trades yet, so the list hides them.</source>
        <translation>
            <numerusform>%ld Position hat noch keine Transaktionen, daher blendet die Liste sie aus.</numerusform>
            <numerusform>%ld Positionen haben noch keine Transaktionen, daher blendet die Liste sie aus.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld months</source>
        <translation>%ld von %ld Monaten</translation>
    </message>
    <message>
        <source>%ld sold out and %ld with no trades yet, so the list hides them.</source>
        <translation>%ld ausverkauft und %ld noch ohne Transaktionen, daher blendet die Liste sie aus.</translation>
    </message>
    <message>
        <source>1-for-%@ reverse split</source>
        <translation>Zusammenlegung 1 zu %@</translation>
    </message>
    <message>
        <source>Add a valuation…</source>
        <translation>Bewertung hinzufügen…</translation>
    </message>
    <message>
        <source>Add something you own (shares, a fund, a bond, a deposit, gold, crypto or property), then record the buy or the amount you already hold. Or import a file from your broker.</source>
        <translation>Fügen Sie etwas hinzu, das Sie besitzen (Aktien, einen Fonds, eine Anleihe, ein Festgeld, Gold, Krypto oder eine Immobilie), und erfassen Sie dann den Kauf oder den bereits gehaltenen Bestand. Oder importieren Sie eine Datei Ihres Brokers.</translation>
    </message>
    <message>
        <source>All %ld in Transactions</source>
        <translation>Alle %ld unter Buchungen</translation>
    </message>
    <message>
        <source>Already held at the start: %@</source>
        <translation>Zu Beginn bereits gehalten: %@</translation>
    </message>
    <message>
        <source>Already held at the start…</source>
        <translation>Zu Beginn bereits gehalten…</translation>
    </message>
    <message>
        <source>Already held…</source>
        <translation>Bereits gehalten…</translation>
    </message>
    <message>
        <source>At cost</source>
        <translation>Zu Anschaffungskosten</translation>
    </message>
    <message>
        <source>Average of what you paid</source>
        <translation>Durchschnitt des Bezahlten</translation>
    </message>
    <message>
        <source>Bonds &amp; notes</source>
        <translation>Anleihen</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>Gekauft</translation>
    </message>
    <message>
        <source>Bought %@ at %@</source>
        <translation>%@ zu %@ gekauft</translation>
    </message>
    <message>
        <source>Cost method</source>
        <translation>Kostenmethode</translation>
    </message>
    <message>
        <source>Cost · no price to update</source>
        <translation>Anschaffungskosten · kein Preis zu pflegen</translation>
    </message>
    <message>
        <source>Couldn’t delete the trade</source>
        <translation>Die Transaktion konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Couldn’t remove the name</source>
        <translation>Der Name konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Kupon</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Krypto</translation>
    </message>
    <message>
        <source>Delete this trade?</source>
        <translation>Diese Transaktion löschen?</translation>
    </message>
    <message>
        <source>Delete trade</source>
        <translation>Transaktion löschen</translation>
    </message>
    <message>
        <source>Deposit placed</source>
        <translation>Festgeld angelegt</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividende</translation>
    </message>
    <message>
        <source>Dividends, coupons, interest, staking</source>
        <translation>Dividenden, Kupons, Zinsen, Staking</translation>
    </message>
    <message>
        <source>Edit holding</source>
        <translation>Position bearbeiten</translation>
    </message>
    <message>
        <source>Edit holding…</source>
        <translation>Position bearbeiten…</translation>
    </message>
    <message>
        <source>Edit trade</source>
        <translation>Transaktion bearbeiten</translation>
    </message>
    <message>
        <source>Everything is sold</source>
        <translation>Alles ist verkauft</translation>
    </message>
    <message>
        <source>Face value</source>
        <translation>Nennwert</translation>
    </message>
    <message>
        <source>From what you sold</source>
        <translation>Aus Verkäufen</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>Fonds</translation>
    </message>
    <message>
        <source>Gold &amp; metals</source>
        <translation>Gold &amp; Metalle</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Gruppieren nach</translation>
    </message>
    <message>
        <source>Import trades…</source>
        <translation>Transaktionen importieren…</translation>
    </message>
    <message>
        <source>In Transactions</source>
        <translation>Unter Buchungen</translation>
    </message>
    <message>
        <source>Income · %@</source>
        <translation>Erträge · %@</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Investment settings…</source>
        <translation>Anlageeinstellungen…</translation>
    </message>
    <message>
        <source>Its %ld holdings stay, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>Die %ld Positionen bleiben, ohne Eintrag unter %@. In der Buchhaltung ändert sich nichts, und Sie können es unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>Its entry goes too, and later sales of this holding are posted again with the new cost. You can undo this in Activity.</source>
        <translation>Ihre Buchung wird ebenfalls gelöscht, und spätere Verkäufe dieser Position werden mit den neuen Anschaffungskosten neu gebucht. Sie können das unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>Its holding stays, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>Die Position bleibt, ohne Eintrag unter %@. In der Buchhaltung ändert sich nichts, und Sie können es unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>Last price</source>
        <translation>Letzter Preis</translation>
    </message>
    <message numerus="yes">
        <source>List · %ld holdings</source>
        <translation>
            <numerusform>Liste · %ld Position</numerusform>
            <numerusform>Liste · %ld Positionen</numerusform>
        </translation>
    </message>
    <message>
        <source>List · 1 holding</source>
        <translation>Liste · 1 Position</translation>
    </message>
    <message>
        <source>Market value</source>
        <translation>Marktwert</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end</source>
        <translation>Marktwert · zu jedem Monatsende neu bewertet</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end, price and rate</source>
        <translation>Marktwert · zu jedem Monatsende mit Preis und Kurs neu bewertet</translation>
    </message>
    <message>
        <source>Matures</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Matures %@</source>
        <translation>Fällig am %@</translation>
    </message>
    <message>
        <source>New holding here…</source>
        <translation>Neue Position hier…</translation>
    </message>
    <message>
        <source>New holding…</source>
        <translation>Neue Position…</translation>
    </message>
    <message>
        <source>Next coupon</source>
        <translation>Nächster Kupon</translation>
    </message>
    <message>
        <source>No investments yet</source>
        <translation>Noch keine Geldanlagen</translation>
    </message>
    <message>
        <source>No trades yet</source>
        <translation>Noch keine Transaktionen</translation>
    </message>
    <message>
        <source>No trades yet, so it isn’t in any total</source>
        <translation>Noch keine Transaktionen, daher in keiner Summe enthalten</translation>
    </message>
    <message>
        <source>Only %@</source>
        <translation>Nur %@</translation>
    </message>
    <message>
        <source>Open entry %@</source>
        <translation>Buchung %@ öffnen</translation>
    </message>
    <message>
        <source>Other income</source>
        <translation>Sonstige betriebliche Erträge</translation>
    </message>
    <message numerus="yes">
        <source>Price %ld days old</source>
        <translation>
            <numerusform>Preis %ld Tag alt</numerusform>
            <numerusform>Preis %ld Tage alt</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Anlagebetrag</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>Immobilien</translation>
    </message>
    <message>
        <source>Realized gain</source>
        <translation>Realisierter Gewinn</translation>
    </message>
    <message>
        <source>Realized loss</source>
        <translation>Realisierter Verlust</translation>
    </message>
    <message>
        <source>Record a split…</source>
        <translation>Aktiensplit erfassen…</translation>
    </message>
    <message>
        <source>Record buy</source>
        <translation>Kauf erfassen</translation>
    </message>
    <message>
        <source>Record the buy, or the amount you already held when you started the books.</source>
        <translation>Erfassen Sie den Kauf oder den Bestand, den Sie zu Beginn der Buchhaltung bereits hatten.</translation>
    </message>
    <message>
        <source>Remove name</source>
        <translation>Name entfernen</translation>
    </message>
    <message>
        <source>Remove name…</source>
        <translation>Name entfernen…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Miete</translation>
    </message>
    <message>
        <source>Show every holding</source>
        <translation>Alle Positionen zeigen</translation>
    </message>
    <message>
        <source>Show sold</source>
        <translation>Verkaufte zeigen</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Verkauft</translation>
    </message>
    <message>
        <source>Sold out on %@. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>Am %@ ausverkauft. Sie bleibt wegen ihres Verlaufs hier, solange „Verkaufte zeigen“ an ist; „Archivieren“ blendet sie dauerhaft aus.</translation>
    </message>
    <message>
        <source>Sold out. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>Ausverkauft. Sie bleibt wegen ihres Verlaufs hier, solange „Verkaufte zeigen“ an ist; „Archivieren“ blendet sie dauerhaft aus.</translation>
    </message>
    <message>
        <source>Sold-out holdings and holdings with no trades yet</source>
        <translation>Ausverkaufte Positionen und Positionen ohne Transaktionen</translation>
    </message>
    <message>
        <source>Staking reward</source>
        <translation>Staking-Ertrag</translation>
    </message>
    <message>
        <source>Stocks &amp; ETFs</source>
        <translation>Aktien &amp; ETFs</translation>
    </message>
    <message>
        <source>Term deposits</source>
        <translation>Festgelder</translation>
    </message>
    <message>
        <source>The gap between the lines is your gain.</source>
        <translation>Der Abstand zwischen den Linien ist Ihr Gewinn oder Verlust.</translation>
    </message>
    <message numerus="yes">
        <source>The price is %ld days old (%@). Month end revalues %@ with it, so update it first.</source>
        <translation>
            <numerusform>Der Preis ist %ld Tag alt (%@). Das Monatsende bewertet %@ damit neu, aktualisieren Sie ihn also vorher.</numerusform>
            <numerusform>Der Preis ist %ld Tage alt (%@). Das Monatsende bewertet %@ damit neu, aktualisieren Sie ihn also vorher.</numerusform>
        </translation>
    </message>
    <message>
        <source>Their gains and income for %@ stay in the totals above.</source>
        <translation>Ihre Gewinne/Verluste und Erträge für %@ bleiben in den Summen oben.</translation>
    </message>
    <message>
        <source>There is no price yet. Month end revalues %@ with its price, so add one first.</source>
        <translation>Es gibt noch keinen Preis. Das Monatsende bewertet %@ mit seinem Preis neu, fügen Sie also zuerst einen hinzu.</translation>
    </message>
    <message>
        <source>Update price…</source>
        <translation>Preis aktualisieren…</translation>
    </message>
    <message>
        <source>Value vs cost</source>
        <translation>Wertentwicklung</translation>
    </message>
    <message>
        <source>Valued at</source>
        <translation>Bewertet zu</translation>
    </message>
    <message>
        <source>Valued at cost, so there is no price to keep up to date. A valuation you type is shown here for information only; the books keep cost until it is sold.</source>
        <translation>Zu Anschaffungskosten bewertet, daher ist kein Preis zu pflegen. Eine eingegebene Bewertung wird hier nur zur Information gezeigt; die Buchhaltung behält die Anschaffungskosten bis zum Verkauf.</translation>
    </message>
    <message>
        <source>Valued at cost: the books keep %@ until it is sold or matures. The price is shown for information and changes nothing, so it never warns when old.</source>
        <translation>Zu Anschaffungskosten bewertet: Die Buchhaltung behält %@ bis zum Verkauf oder zur Fälligkeit. Der Preis wird nur zur Information gezeigt und ändert nichts, daher gibt es keine Warnung, wenn er alt ist.</translation>
    </message>
    <message>
        <source>What you paid · no market price</source>
        <translation>Bezahlter Betrag · kein Marktpreis</translation>
    </message>
    <message>
        <source>What you paid, with fees</source>
        <translation>Bezahlt, mit Gebühren</translation>
    </message>
    <message>
        <source>Where held</source>
        <translation>Verwahrort</translation>
    </message>
    <message>
        <source>Your groups</source>
        <translation>Ihre Gruppen</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>face value</source>
        <translation>Nennwert</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>zur Information</translation>
    </message>
    <message>
        <source>gain %@</source>
        <translation>Gewinn %@</translation>
    </message>
    <message>
        <source>interest so far</source>
        <translation>Zinsen bisher</translation>
    </message>
    <message>
        <source>loss %@</source>
        <translation>Verlust %@</translation>
    </message>
    <message>
        <source>matures %@</source>
        <translation>fällig %@</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>kein Preis</translation>
    </message>
    <message>
        <source>no trades yet</source>
        <translation>noch keine Transaktionen</translation>
    </message>
    <message>
        <source>not booked</source>
        <translation>nicht gebucht</translation>
    </message>
    <message>
        <source>on %@ cost</source>
        <translation>auf %@ Anschaffungskosten</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>paid %@</source>
        <translation>gezahlt im %@</translation>
    </message>
    <message>
        <source>paid at maturity</source>
        <translation>bei Fälligkeit gezahlt</translation>
    </message>
    <message>
        <source>prices as of %@</source>
        <translation>Preise vom %@</translation>
    </message>
    <message>
        <source>property</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>realized</source>
        <translation>realisiert</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>sold out %@</source>
        <translation>ausverkauft am %@</translation>
    </message>
    <message>
        <source>units</source>
        <translation>Anteile</translation>
    </message>
    <message>
        <source>what you paid</source>
        <translation>bezahlt</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>share</source>
        <translation>Aktie</translation>
    </message>
    <message>
        <source>%@ held</source>
        <translation>%@ gehalten</translation>
    </message>
    <message>
        <source>%@ held on %@</source>
        <translation>%@ gehalten am %@</translation>
    </message>
    <message>
        <source>%@ · from Settings › Currencies</source>
        <translation>%@ · aus Einstellungen › Währungen</translation>
    </message>
    <message>
        <source>+ New holding…</source>
        <translation>+ Neue Position…</translation>
    </message>
    <message>
        <source>2 for a 2-for-1 split; 0.1 for a 1-for-10 reverse split</source>
        <translation>2 für einen Aktiensplit 2 zu 1; 0,1 für eine Zusammenlegung 1 zu 10</translation>
    </message>
    <message>
        <source>A split changes how many units you hold, not what they cost. No entry is posted.</source>
        <translation>Ein Aktiensplit ändert die Zahl Ihrer Anteile, nicht ihre Anschaffungskosten. Es wird keine Buchung erstellt.</translation>
    </message>
    <message>
        <source>Add what you held</source>
        <translation>Bestand hinzufügen</translation>
    </message>
    <message>
        <source>After: %@</source>
        <translation>Danach: %@</translation>
    </message>
    <message>
        <source>After: %@ · average %@</source>
        <translation>Danach: %@ · Durchschnitt %@</translation>
    </message>
    <message>
        <source>After: %@ · average stays %@</source>
        <translation>Danach: %@ · Durchschnitt bleibt %@</translation>
    </message>
    <message>
        <source>Already held at the start</source>
        <translation>Zu Beginn bereits gehalten</translation>
    </message>
    <message>
        <source>Bought more %@</source>
        <translation>Mehr %@ gekauft</translation>
    </message>
    <message>
        <source>Choose holding</source>
        <translation>Position wählen</translation>
    </message>
    <message>
        <source>Cost of %@ · %@, %@ each</source>
        <translation>Anschaffungskosten von %@ · %@, je %@</translation>
    </message>
    <message>
        <source>Cost of what you sell</source>
        <translation>Anschaffungskosten des Verkauften</translation>
    </message>
    <message>
        <source>Couldn’t record the sale</source>
        <translation>Der Verkauf konnte nicht erfasst werden</translation>
    </message>
    <message>
        <source>Dr %@ · Cr opening balance equity</source>
        <translation>Soll %@ · Haben Eröffnungsbilanzkonto</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Gebühren</translation>
    </message>
    <message>
        <source>Fees, added to the cost</source>
        <translation>Gebühren, zu den Anschaffungskosten addiert</translation>
    </message>
    <message>
        <source>Fix the quantity</source>
        <translation>Menge korrigieren</translation>
    </message>
    <message>
        <source>Fix the quantity to record the sale</source>
        <translation>Menge korrigieren, um den Verkauf zu erfassen</translation>
    </message>
    <message>
        <source>Gross amount</source>
        <translation>Bruttobetrag</translation>
    </message>
    <message>
        <source>In %@ at %@</source>
        <translation>In %@ zu %@</translation>
    </message>
    <message>
        <source>In the books at</source>
        <translation>In der Buchhaltung zu</translation>
    </message>
    <message>
        <source>More than the %@ held</source>
        <translation>Mehr als die gehaltenen %@</translation>
    </message>
    <message>
        <source>New units per old one</source>
        <translation>Neue Anteile je alter</translation>
    </message>
    <message>
        <source>No entry: units change, cost stays</source>
        <translation>Keine Buchung: Anteile ändern sich, Anschaffungskosten bleiben</translation>
    </message>
    <message>
        <source>No rate for this date</source>
        <translation>Kein Kurs für dieses Datum</translation>
    </message>
    <message>
        <source>Optional. Valued at market, it goes in at this value; the difference from what you paid is opening equity, not a gain this year.</source>
        <translation>Optional. Zum Marktwert bewertet, wird es mit diesem Wert erfasst; die Differenz zum Bezahlten ist Eröffnungskapital, kein Gewinn oder Verlust dieses Jahres.</translation>
    </message>
    <message>
        <source>Other investments</source>
        <translation>Sonstige Geldanlagen</translation>
    </message>
    <message>
        <source>Paid (% of face)</source>
        <translation>Bezahlt (% vom Nennwert)</translation>
    </message>
    <message>
        <source>Paid into the bank</source>
        <translation>Auf das Bankkonto gezahlt</translation>
    </message>
    <message>
        <source>Paid per %@</source>
        <translation>Bezahlt pro %@</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Price (% of face)</source>
        <translation>Preis (% vom Nennwert)</translation>
    </message>
    <message>
        <source>Price per %@</source>
        <translation>Preis pro %@</translation>
    </message>
    <message>
        <source>Proceeds · %@ × %@</source>
        <translation>Erlös · %@ × %@</translation>
    </message>
    <message>
        <source>Record a split</source>
        <translation>Aktiensplit erfassen</translation>
    </message>
    <message>
        <source>Record sale</source>
        <translation>Verkauf erfassen</translation>
    </message>
    <message>
        <source>Record the missing buy…</source>
        <translation>Fehlenden Kauf erfassen…</translation>
    </message>
    <message>
        <source>Reinvested</source>
        <translation>Wiederangelegt</translation>
    </message>
    <message>
        <source>Sell all %@</source>
        <translation>Alle %@ verkaufen</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>Hinzugekommene Anteile</translation>
    </message>
    <message>
        <source>Units held</source>
        <translation>Gehaltene Anteile</translation>
    </message>
    <message>
        <source>What they cost stays the same; the average cost per unit changes.</source>
        <translation>Ihre Anschaffungskosten bleiben gleich; die durchschnittlichen Anschaffungskosten je Anteil ändern sich.</translation>
    </message>
    <message>
        <source>What you owned before these books began. It goes in against opening balance equity: no cash moves and no gain shows in your first month.</source>
        <translation>Was Sie vor Beginn dieser Buchhaltung besaßen. Es wird gegen das Eröffnungsbilanzkonto gebucht: Es fließt kein Geld und im ersten Monat erscheint weder Gewinn noch Verlust.</translation>
    </message>
    <message>
        <source>Worth on that date (%@)</source>
        <translation>Wert an diesem Tag (%@)</translation>
    </message>
    <message>
        <source>You can sell at most %@ on %@. If your broker shows more, a buy is missing: record it first, then the sale.</source>
        <translation>Sie können höchstens %@ am %@ verkaufen. Zeigt Ihr Broker mehr, fehlt ein Kauf: Erfassen Sie ihn zuerst, dann den Verkauf.</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>Sie zahlen</translation>
    </message>
    <message>
        <source>average %@</source>
        <translation>Durchschnitt %@</translation>
    </message>
    <message>
        <source>average of what you paid</source>
        <translation>Durchschnitt des Bezahlten</translation>
    </message>
    <message>
        <source>last price %@ on %@</source>
        <translation>letzter Preis %@ am %@</translation>
    </message>
    <message>
        <source>less %@ fees</source>
        <translation>abzüglich %@ Gebühren</translation>
    </message>
    <message>
        <source>oldest first</source>
        <translation>älteste zuerst</translation>
    </message>
    <message>
        <source>priced in %@</source>
        <translation>in %@ notiert</translation>
    </message>
    <message>
        <source>typed for this trade</source>
        <translation>für diese Transaktion eingegeben</translation>
    </message>
    <message>
        <source>% a year</source>
        <translation>% pro Jahr</translation>
    </message>
    <message>
        <source>%@ use cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@ werden standardmäßig zu Anschaffungskosten bewertet, festgelegt in den Anlageeinstellungen. Die Anschaffungskosten bleiben beim bezahlten Betrag, bis verkauft wird.</translation>
    </message>
    <message>
        <source>%@ use market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@ werden standardmäßig zum Marktwert bewertet, festgelegt in den Anlageeinstellungen. Der Marktwert wird zu jedem Monatsende neu bewertet.</translation>
    </message>
    <message>
        <source>A broker, exchange, bank, wallet or safe box</source>
        <translation>Ein Broker, eine Börse, eine Bank, ein Wallet oder ein Schließfach</translation>
    </message>
    <message>
        <source>Add holding</source>
        <translation>Position hinzufügen</translation>
    </message>
    <message>
        <source>At maturity</source>
        <translation>Bei Fälligkeit</translation>
    </message>
    <message>
        <source>Couldn’t save the holding</source>
        <translation>Die Position konnte nicht gesichert werden</translation>
    </message>
    <message>
        <source>Edit holding · %@</source>
        <translation>Position bearbeiten · %@</translation>
    </message>
    <message>
        <source>Every digit is kept: 7.125 stays 7.125.</source>
        <translation>Jede Ziffer bleibt erhalten: 7,125 bleibt 7,125.</translation>
    </message>
    <message>
        <source>Fixed once it has trades.</source>
        <translation>Fest, sobald es Transaktionen gibt.</translation>
    </message>
    <message>
        <source>Group (optional)</source>
        <translation>Gruppe (optional)</translation>
    </message>
    <message numerus="yes">
        <source>Locked: it has %ld trades</source>
        <translation>
            <numerusform>Gesperrt: %ld Transaktion vorhanden</numerusform>
            <numerusform>Gesperrt: %ld Transaktionen vorhanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Locked: it has 1 trade</source>
        <translation>Gesperrt: 1 Transaktion vorhanden</translation>
    </message>
    <message>
        <source>Made for you the first time, under 1600 Investments.</source>
        <translation>Wird beim ersten Mal für Sie angelegt, unter 1600 Finanzanlagen.</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Zahlt</translation>
    </message>
    <message>
        <source>Something you own that has a price or a value. Then record the buy, or the amount you already held.</source>
        <translation>Etwas, das Sie besitzen und das einen Preis oder Wert hat. Erfassen Sie danach den Kauf oder den bereits gehaltenen Bestand.</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Zweimal jährlich</translation>
    </message>
    <message>
        <source>e.g. Apple</source>
        <translation>z. B. Apple</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kauf</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Verkauf</translation>
    </message>
    <message>
        <source>%ld of %ld changed</source>
        <translation>%ld von %ld geändert</translation>
    </message>
    <message>
        <source>Ask your agent: “Update my investment prices for today.” It looks them up with its own web tools and fills them in for you to check.</source>
        <translation>Fragen Sie Ihren Agenten: „Aktualisiere meine Anlagepreise für heute.“ Er sucht sie mit seinen eigenen Web-Werkzeugen und trägt sie zur Prüfung ein.</translation>
    </message>
    <message>
        <source>Couldn’t save the prices</source>
        <translation>Die Preise konnten nicht gesichert werden</translation>
    </message>
    <message>
        <source>It is valued at cost, so this price is shown for information and changes nothing in the books.</source>
        <translation>Es wird zu Anschaffungskosten bewertet, daher dient dieser Preis nur zur Information und ändert nichts in der Buchhaltung.</translation>
    </message>
    <message>
        <source>Month end revalues holdings at market with these prices.</source>
        <translation>Das Monatsende bewertet Positionen zum Marktwert mit diesen Preisen neu.</translation>
    </message>
    <message>
        <source>New price</source>
        <translation>Neuer Preis</translation>
    </message>
    <message>
        <source>Not listed: 1 holding valued at cost (%@).</source>
        <translation>Nicht aufgeführt: 1 zu Anschaffungskosten bewertete Position (%@).</translation>
    </message>
    <message>
        <source>Prices dated</source>
        <translation>Preise vom</translation>
    </message>
    <message numerus="yes">
        <source>Save %ld prices</source>
        <translation>
            <numerusform>%ld Preis sichern</numerusform>
            <numerusform>%ld Preise sichern</numerusform>
        </translation>
    </message>
    <message>
        <source>Save 1 price</source>
        <translation>1 Preis sichern</translation>
    </message>
    <message>
        <source>Save prices</source>
        <translation>Preise sichern</translation>
    </message>
    <message>
        <source>Their price changes nothing in the books; set one from the holding’s panel if you want to see it.</source>
        <translation>Ihr Preis ändert nichts in der Buchhaltung; setzen Sie ihn im Bereich der Position, wenn Sie ihn sehen möchten.</translation>
    </message>
    <message>
        <source>Today’s price for each holding valued at market. Kelvo never fetches prices: you type them, or your agent looks them up.</source>
        <translation>Der heutige Preis jeder zum Marktwert bewerteten Position. Kelvo ruft nie selbst Preise ab: Sie geben sie ein oder Ihr Agent sucht sie.</translation>
    </message>
    <message>
        <source>Update price · %@</source>
        <translation>Preis aktualisieren · %@</translation>
    </message>
    <message>
        <source>%@ bought at %@</source>
        <translation>%@ gekauft zu %@</translation>
    </message>
    <message>
        <source>1600 Investments · one account per type you use</source>
        <translation>1600 Finanzanlagen · ein Konto je genutztem Typ</translation>
    </message>
    <message>
        <source>4800 Investment income · dividends, coupons, interest, staking, rent</source>
        <translation>4800 Kapitalerträge · Dividenden, Kupons, Zinsen, Staking, Miete</translation>
    </message>
    <message>
        <source>7100 Realized gains and losses · 7200 Unrealized gains and losses</source>
        <translation>7100 Realisierte Gewinne und Verluste · 7200 Nicht realisierte Gewinne und Verluste</translation>
    </message>
    <message>
        <source>Accounts it uses</source>
        <translation>Verwendete Konten</translation>
    </message>
    <message>
        <source>Always cost · no price</source>
        <translation>Immer Anschaffungskosten · kein Preis</translation>
    </message>
    <message>
        <source>Average · cost %@ each</source>
        <translation>Durchschnitt · Anschaffungskosten je %@</translation>
    </message>
    <message>
        <source>Average: every unit cost the average of what you paid. Oldest first: a sale uses the earliest purchases first (FIFO).</source>
        <translation>Durchschnitt: Jeder Anteil kostet den Durchschnitt des Bezahlten. Älteste zuerst: Ein Verkauf verwendet zuerst die frühesten Käufe (FIFO).</translation>
    </message>
    <message>
        <source>Example: %@, %@; sell %@</source>
        <translation>Beispiel: %@, %@; Verkauf von %@</translation>
    </message>
    <message>
        <source>How holdings are valued in your books. Changes apply from the next revaluation; closed months stay as they were.</source>
        <translation>Wie Positionen in Ihrer Buchhaltung bewertet werden. Änderungen gelten ab der nächsten Neubewertung; abgeschlossene Monate bleiben unverändert.</translation>
    </message>
    <message>
        <source>Market value: revalued at each month end, unrealized gains in 7200. Cost: kept at what you paid until sold; its price is shown for information and never warns when old. A holding can override its type.</source>
        <translation>Marktwert: zu jedem Monatsende neu bewertet, nicht realisierte Gewinne/Verluste auf 7200. Anschaffungskosten: bleiben beim Bezahlten bis zum Verkauf; der Preis dient nur zur Information und warnt nie, wenn er alt ist. Eine Position kann ihren Typ übersteuern.</translation>
    </message>
    <message>
        <source>then</source>
        <translation>dann</translation>
    </message>
    <message>
        <source>New holding here</source>
        <translation>Neue Position hier</translation>
    </message>
    <message>
        <source>Rename and merge</source>
        <translation>Umbenennen und zusammenführen</translation>
    </message>
    <message>
        <source>Rename “%@”</source>
        <translation>„%@“ umbenennen</translation>
    </message>
    <message>
        <source>Rename “%@”…</source>
        <translation>„%@“ umbenennen…</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld holdings. You can undo it in Activity.</source>
        <translation>
            <numerusform>Benennt ihn bei seiner Position um. Sie können es unter Aktivität rückgängig machen.</numerusform>
            <numerusform>Benennt ihn bei allen %ld Positionen um. Sie können es unter Aktivität rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its holding. You can undo it in Activity.</source>
        <translation>Benennt ihn bei seiner Position um. Sie können es unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>“%@” is already used by 1 holding: the two become one.</source>
        <translation>„%@“ wird schon von 1 Position verwendet: Beide werden eins.</translation>
    </message>
    <message>
        <source>Add “%@”</source>
        <translation>„%@“ hinzufügen</translation>
    </message>
    <message>
        <source>Find or add where it’s held</source>
        <translation>Verwahrort suchen oder hinzufügen</translation>
    </message>
    <message>
        <source>Holdings held at the same place group together on Investments.</source>
        <translation>Positionen am selben Verwahrort stehen unter Geldanlagen beisammen.</translation>
    </message>
    <message>
        <source>No groups yet. Type a name, e.g. Company treasury.</source>
        <translation>Noch keine Gruppen. Geben Sie einen Namen ein, z. B. Firmenreserve.</translation>
    </message>
    <message>
        <source>Nothing yet. Type a broker, bank or wallet to add it.</source>
        <translation>Noch nichts. Geben Sie einen Broker, eine Bank oder ein Wallet ein, um es hinzuzufügen.</translation>
    </message>
    <message>
        <source>+ Cash</source>
        <translation>+ Liquidität</translation>
    </message>
    <message>
        <source>+ Investments at market</source>
        <translation>+ Geldanlagen zum Marktwert</translation>
    </message>
    <message>
        <source>A buyer’s offer, your last funding round, or any figure you trust.</source>
        <translation>Ein Käuferangebot, Ihre letzte Finanzierungsrunde oder jede Zahl, der Sie vertrauen.</translation>
    </message>
    <message>
        <source>Add cash and take off what the company owes (what an owner would get)</source>
        <translation>Liquidität addieren und Schulden abziehen (was ein Eigentümer bekäme)</translation>
    </message>
    <message>
        <source>Add investments at market value (those at cost count at what you paid)</source>
        <translation>Geldanlagen zum Marktwert addieren (zu Anschaffungskosten bewertete zählen mit dem Bezahlten)</translation>
    </message>
    <message>
        <source>Based on</source>
        <translation>Grundlage</translation>
    </message>
    <message>
        <source>Only shown to you. It doesn’t change your books, reports or tax.</source>
        <translation>Nur für Sie sichtbar. Es ändert weder Buchhaltung noch Berichte noch Steuern.</translation>
    </message>
    <message>
        <source>Remove formula</source>
        <translation>Formel entfernen</translation>
    </message>
    <message>
        <source>SaaS often 3–8× ARR; services 1–2× revenue.</source>
        <translation>SaaS oft 3–8× wiederkehrender Umsatz pro Jahr; Dienstleistungen 1–2× Umsatz.</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>What the business is worth by your own rule: the way a buyer, an investor or you would count it. Shown on Overview.</source>
        <translation>Was das Unternehmen nach Ihrer eigenen Regel wert ist: so, wie ein Käufer, ein Investor oder Sie es rechnen würden. Wird in der Übersicht gezeigt.</translation>
    </message>
    <message>
        <source>e.g. a buyer’s offer or your last round</source>
        <translation>z. B. ein Käuferangebot oder Ihre letzte Runde</translation>
    </message>
    <message>
        <source>− What the company owes</source>
        <translation>− Was das Unternehmen schuldet</translation>
    </message>
    <message>
        <source>A fixed amount</source>
        <translation>Ein fester Betrag</translation>
    </message>
    <message>
        <source>ARR (MRR × 12)</source>
        <translation>Wiederkehrend pro Jahr (pro Monat × 12)</translation>
    </message>
    <message>
        <source>Profit, last 12 months</source>
        <translation>Gewinn, letzte 12 Monate</translation>
    </message>
    <message>
        <source>Revenue, last 12 months</source>
        <translation>Umsatz, letzte 12 Monate</translation>
    </message>
    <message>
        <source>%@ next</source>
        <translation>als Nächstes %@</translation>
    </message>
    <message>
        <source>A brand of %@. Only what you fill in here prints; the tax ID can come from Business.</source>
        <translation>Eine Marke von %@. Gedruckt wird nur, was Sie hier ausfüllen; die USt-IdNr. kann aus „Unternehmen“ kommen.</translation>
    </message>
    <message>
        <source>Add brand</source>
        <translation>Marke hinzufügen</translation>
    </message>
    <message>
        <source>Add details for another currency</source>
        <translation>Angaben für eine weitere Währung hinzufügen</translation>
    </message>
    <message>
        <source>Any shape, printed on this brand’s invoices. Brands have no app icon: the sidebar always shows your workspace.</source>
        <translation>Beliebige Form, gedruckt auf den Rechnungen dieser Marke. Marken haben kein App-Symbol: Die Seitenleiste zeigt immer Ihre Buchhaltung.</translation>
    </message>
    <message>
        <source>Brand colour · accents and the Bold band</source>
        <translation>Markenfarbe · Akzente und das Band von „Kräftig“</translation>
    </message>
    <message>
        <source>Couldn’t delete the brand</source>
        <translation>Die Marke konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Couldn’t save the brand</source>
        <translation>Die Marke konnte nicht gesichert werden</translation>
    </message>
    <message>
        <source>Delete brand</source>
        <translation>Marke löschen</translation>
    </message>
    <message>
        <source>Delete brand…</source>
        <translation>Marke löschen…</translation>
    </message>
    <message>
        <source>Deleting a brand moves its invoices to %@. Their numbers stay.</source>
        <translation>Beim Löschen einer Marke gehen ihre Rechnungen an %@. Ihre Nummern bleiben.</translation>
    </message>
    <message>
        <source>Design, layout and titles</source>
        <translation>Gestaltung, Layout und Titel</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices, so DPS-0012 and FIT-0004 never clash.</source>
        <translation>Jede Marke nummeriert ihre Rechnungen selbst, sodass DPS-0012 und FIT-0004 nie kollidieren.</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices.</source>
        <translation>Jede Marke nummeriert ihre Rechnungen selbst.</translation>
    </message>
    <message>
        <source>Edit in Business</source>
        <translation>In „Unternehmen“ bearbeiten</translation>
    </message>
    <message>
        <source>Exactly what prints at the top of this brand’s invoices. To name the company behind it, add that to the footer note.</source>
        <translation>Genau das wird oben auf den Rechnungen dieser Marke gedruckt. Um das Unternehmen dahinter zu nennen, ergänzen Sie es im Fußzeilenhinweis.</translation>
    </message>
    <message>
        <source>For a separate account</source>
        <translation>Für ein eigenes Konto</translation>
    </message>
    <message>
        <source>Invoices show the brand’s own name, logo and contact details. Each brand chooses whether the company’s tax ID prints too.</source>
        <translation>Rechnungen zeigen Namen, Logo und Kontaktdaten der Marke. Jede Marke entscheidet, ob die USt-IdNr. des Unternehmens mitgedruckt wird.</translation>
    </message>
    <message>
        <source>It has no invoices yet.</source>
        <translation>Sie hat noch keine Rechnungen.</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld invoices move to %@ and keep their numbers. You can undo this in Activity.</source>
        <translation>
            <numerusform>Ihre Rechnung geht an %2$@ und behält ihre Nummer. Sie können das unter Aktivität rückgängig machen.</numerusform>
            <numerusform>Ihre %ld Rechnungen gehen an %@ und behalten ihre Nummern. Sie können das unter Aktivität rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its invoice moves to %@ and keeps its number. You can undo this in Activity.</source>
        <translation>Ihre Rechnung geht an %@ und behält ihre Nummer. Sie können das unter Aktivität rückgängig machen.</translation>
    </message>
    <message>
        <source>Its own bank details</source>
        <translation>Eigene Bankverbindung</translation>
    </message>
    <message>
        <source>Main · from Business</source>
        <translation>Haupt · aus „Unternehmen“</translation>
    </message>
    <message>
        <source>New brand</source>
        <translation>Neue Marke</translation>
    </message>
    <message>
        <source>New invoices take the customer’s last brand, otherwise %@, your main brand.</source>
        <translation>Neue Rechnungen übernehmen die letzte Marke des Kunden, sonst %@, Ihre Hauptmarke.</translation>
    </message>
    <message>
        <source>Next invoice: %@</source>
        <translation>Nächste Rechnung: %@</translation>
    </message>
    <message>
        <source>No bank details yet</source>
        <translation>Noch keine Bankverbindung</translation>
    </message>
    <message>
        <source>Off leaves them off this brand’s invoices. Most countries expect them on invoices that charge tax.</source>
        <translation>Aus lässt sie auf den Rechnungen dieser Marke weg. Die meisten Länder erwarten sie auf Rechnungen mit Steuer.</translation>
    </message>
    <message>
        <source>One company, several brands</source>
        <translation>Ein Unternehmen, mehrere Marken</translation>
    </message>
    <message>
        <source>Optional, e.g. the shop or studio</source>
        <translation>Optional, z. B. Laden oder Studio</translation>
    </message>
    <message>
        <source>Pick the brand on each invoice. Quotes, credit notes and repeating invoices keep the brand of what they come from.</source>
        <translation>Wählen Sie die Marke auf jeder Rechnung. Angebote, Gutschriften und wiederkehrende Rechnungen behalten die Marke ihres Ursprungs.</translation>
    </message>
    <message>
        <source>Printed on this brand’s invoices, beside the customer or in the footer. Only what you fill in prints; nothing is taken from Business.</source>
        <translation>Wird auf den Rechnungen dieser Marke gedruckt, neben dem Kunden oder in der Fußzeile. Gedruckt wird nur, was Sie ausfüllen; nichts wird aus „Unternehmen“ übernommen.</translation>
    </message>
    <message>
        <source>Products or services you sell under their own name. Each brand has its own logo, invoice design, numbers and bank details; the company behind them stays the same.</source>
        <translation>Produkte oder Leistungen, die Sie unter eigenem Namen verkaufen. Jede Marke hat eigenes Logo, eigene Rechnungsgestaltung, Nummern und Bankverbindung; das Unternehmen dahinter bleibt dasselbe.</translation>
    </message>
    <message>
        <source>Same as %@</source>
        <translation>Wie %@</translation>
    </message>
    <message>
        <source>Save first, then design</source>
        <translation>Erst sichern, dann gestalten</translation>
    </message>
    <message>
        <source>Show the company’s tax ID and registration number</source>
        <translation>USt-IdNr. und Registernummer des Unternehmens zeigen</translation>
    </message>
    <message>
        <source>The invoice list can be filtered by brand. For a separate profit and loss, keep a brand in its own workspace.</source>
        <translation>Die Rechnungsliste lässt sich nach Marke filtern. Für eine eigene Gewinn- und Verlustrechnung führen Sie eine Marke in einer eigenen Buchhaltung.</translation>
    </message>
    <message>
        <source>e.g. FIT-</source>
        <translation>z. B. FIT-</translation>
    </message>
    <message>
        <source>e.g. fitstudio.example</source>
        <translation>z. B. fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. hello@fitstudio.example</source>
        <translation>z. B. hello@fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. Fit Studio</source>
        <translation>z. B. Fit Studio</translation>
    </message>
    <message>
        <source>same bank as %@</source>
        <translation>gleiche Bank wie %@</translation>
    </message>
    <message>
        <source>%@ is in a closed period.</source>
        <translation>%@ liegt in einem abgeschlossenen Zeitraum.</translation>
    </message>
    <message>
        <source>%@ is in a closed period. Pick a later date, or reopen the books.</source>
        <translation>%@ liegt in einem abgeschlossenen Zeitraum. Wählen Sie ein späteres Datum, oder öffnen Sie die Bücher wieder.</translation>
    </message>
    <message>
        <source>%@ · skipped</source>
        <translation>%@ · übersprungen</translation>
    </message>
    <message numerus="yes">
        <source>%ld columns</source>
        <translation>
            <numerusform>%ld Spalte</numerusform>
            <numerusform>%ld Spalten</numerusform>
        </translation>
    </message>
    <message>
        <source>A CSV from your broker or exchange. Tell Kelvo what each column means once; it remembers for files that look the same.</source>
        <translation>Eine CSV-Datei Ihres Brokers oder Ihrer Börse. Sagen Sie Kelvo einmal, was jede Spalte bedeutet; es merkt sich das für gleich aufgebaute Dateien.</translation>
    </message>
    <message>
        <source>A row already in the books (same holding, date, kind and quantity) is skipped. A row that would sell more than was held waits for you: add the missing buy first, then import again.</source>
        <translation>Eine Zeile, die schon in der Buchhaltung steht (gleiche Position, gleiches Datum, gleiche Art und Menge), wird übersprungen. Eine Zeile, die mehr verkaufen würde als gehalten, wartet auf Sie: Erfassen Sie zuerst den fehlenden Kauf und importieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Already in the books</source>
        <translation>Schon in der Buchhaltung</translation>
    </message>
    <message>
        <source>Buy %@ at %@</source>
        <translation>Kauf von %@ zu %@</translation>
    </message>
    <message>
        <source>Choose the trades or activity file (CSV or Excel) downloaded from your broker or exchange</source>
        <translation>Wählen Sie die Transaktions- oder Aktivitätsdatei (CSV oder Excel), die Sie bei Ihrem Broker oder Ihrer Börse heruntergeladen haben</translation>
    </message>
    <message>
        <source>Couldn’t import the trades</source>
        <translation>Die Transaktionen konnten nicht importiert werden</translation>
    </message>
    <message>
        <source>Each row becomes a trade with its own entry, in date order. Nothing is posted until you import; undo it all from Activity.</source>
        <translation>Jede Zeile wird eine Transaktion mit eigener Buchung, in Datumsreihenfolge. Gebucht wird erst beim Import; unter Aktivität machen Sie alles rückgängig.</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Erste Zeile</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld trades</source>
        <translation>
            <numerusform>%ld Transaktion importieren</numerusform>
            <numerusform>%ld Transaktionen importieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 trade</source>
        <translation>1 Transaktion importieren</translation>
    </message>
    <message>
        <source>In %@, but %@ is in %@.</source>
        <translation>In %@, aber %@ ist in %@.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download your trades from the broker as one of those and try again.</source>
        <translation>Kelvo liest CSV- und Excel-Dateien. Laden Sie Ihre Transaktionen beim Broker in einem dieser Formate herunter und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Means</source>
        <translation>Bedeutet</translation>
    </message>
    <message>
        <source>Money moved through</source>
        <translation>Geld bewegt über</translation>
    </message>
    <message>
        <source>More than the %@ held then. Is a buy missing from the file?</source>
        <translation>Mehr als die damals gehaltenen %@. Fehlt ein Kauf in der Datei?</translation>
    </message>
    <message>
        <source>Needs a %@ rate on %@: add it in Settings → Currencies.</source>
        <translation>Braucht einen %@-Kurs am %@: Fügen Sie ihn unter Einstellungen → Währungen hinzu.</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>Prüfen nötig</translation>
    </message>
    <message>
        <source>New holdings</source>
        <translation>Neue Positionen</translation>
    </message>
    <message>
        <source>New holdings are</source>
        <translation>Neue Positionen sind</translation>
    </message>
    <message>
        <source>New · %@</source>
        <translation>Neu · %@</translation>
    </message>
    <message>
        <source>Review trades</source>
        <translation>Transaktionen prüfen</translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above.</source>
        <translation>Zeilen mit einem Symbol, das Sie schon halten, kommen zu dieser Position; ein neues Symbol wird eine neue Position des oben gewählten Typs.</translation>
    </message>
    <message numerus="yes">
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. %ld rows aren’t trades (totals or notes) and are left out.</source>
        <translation>
            <numerusform>Zeilen mit einem Symbol, das Sie schon halten, kommen zu dieser Position; ein neues Symbol wird eine neue Position des oben gewählten Typs. %ld Zeile ist keine Transaktion (Summe oder Notiz) und bleibt außen vor.</numerusform>
            <numerusform>Zeilen mit einem Symbol, das Sie schon halten, kommen zu dieser Position; ein neues Symbol wird eine neue Position des oben gewählten Typs. %ld Zeilen sind keine Transaktionen (Summen oder Notizen) und bleiben außen vor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. 1 row isn’t a trade (a total or a note) and is left out.</source>
        <translation>Zeilen mit einem Symbol, das Sie schon halten, kommen zu dieser Position; ein neues Symbol wird eine neue Position des oben gewählten Typs. 1 Zeile ist keine Transaktion (eine Summe oder Notiz) und bleibt außen vor.</translation>
    </message>
    <message>
        <source>Same layout as last time</source>
        <translation>Gleicher Aufbau wie beim letzten Mal</translation>
    </message>
    <message>
        <source>Sell %@ at %@</source>
        <translation>Verkauf von %@ zu %@</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Transaktionen</translation>
    </message>
    <message>
        <source>What each column means</source>
        <translation>Was jede Spalte bedeutet</translation>
    </message>
    <message>
        <source>Balance Sheet</source>
        <translation>Bilanz</translation>
    </message>
    <message>
        <source>Cash Flow Statement</source>
        <translation>Kapitalflussrechnung</translation>
    </message>
    <message>
        <source>Payables Aging</source>
        <translation>Fälligkeitsanalyse der Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Profit and Loss</source>
        <translation>Gewinn- und Verlustrechnung</translation>
    </message>
    <message>
        <source>Realized Gains and Investment Income</source>
        <translation>Realisierte Gewinne/Verluste und Kapitalerträge</translation>
    </message>
    <message>
        <source>Receivables Aging</source>
        <translation>Fälligkeitsanalyse der Forderungen</translation>
    </message>
    <message>
        <source>Trial Balance</source>
        <translation>Saldenliste</translation>
    </message>
    <message>
        <source>%ld × %ld px</source>
        <translation>%ld × %ld px</translation>
    </message>
    <message>
        <source>Adjust logo</source>
        <translation>Logo anpassen</translation>
    </message>
    <message>
        <source>Adjust…</source>
        <translation>Anpassen…</translation>
    </message>
    <message>
        <source>An icon from an earlier version of Kelvo. Replace it with an image of your logo.</source>
        <translation>Ein Symbol aus einer früheren Version von Kelvo. Ersetzen Sie es durch ein Bild Ihres Logos.</translation>
    </message>
    <message>
        <source>App icon from your logo</source>
        <translation>App-Symbol aus Ihrem Logo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Choose square…</source>
        <translation>Quadrat wählen…</translation>
    </message>
    <message>
        <source>Click or drop a logo</source>
        <translation>Logo anklicken oder ablegen</translation>
    </message>
    <message>
        <source>Crop away empty space and place your logo. The original is kept, so you can change this any time.</source>
        <translation>Schneiden Sie leeren Rand weg und platzieren Sie Ihr Logo. Das Original bleibt erhalten, Sie können das also jederzeit ändern.</translation>
    </message>
    <message>
        <source>Drag the square onto the part of your logo that should be the icon, usually the mark.</source>
        <translation>Ziehen Sie das Quadrat auf den Teil Ihres Logos, der das Symbol sein soll, meist das Zeichen.</translation>
    </message>
    <message>
        <source>Drop a picture file of your logo here.</source>
        <translation>Legen Sie hier eine Bilddatei Ihres Logos ab.</translation>
    </message>
    <message>
        <source>Icon &amp; colour</source>
        <translation>Symbol &amp; Farbe</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>No logo yet: invoices print “%@” as text.</source>
        <translation>Noch kein Logo: Rechnungen drucken „%@“ als Text.</translation>
    </message>
    <message>
        <source>PNG, SVG or JPG · any shape</source>
        <translation>PNG, SVG oder JPG · jede Form</translation>
    </message>
    <message>
        <source>Remove white</source>
        <translation>Weiß entfernen</translation>
    </message>
    <message>
        <source>Replace the logo</source>
        <translation>Logo ersetzen</translation>
    </message>
    <message>
        <source>Replace with an image…</source>
        <translation>Durch ein Bild ersetzen…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Ersetzen…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Space around the logo · %ld%%</source>
        <translation>Raum um das Logo · %ld %%</translation>
    </message>
    <message>
        <source>Space around the logo · %@</source>
        <translation>Raum um das Logo · %@</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>Square of the logo</source>
        <translation>Quadrat aus dem Logo</translation>
    </message>
    <message>
        <source>This file couldn’t be opened.</source>
        <translation>Diese Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This file isn’t a picture that can be read. Choose a PNG, JPG or SVG of your logo.</source>
        <translation>Diese Datei ist kein lesbares Bild. Wählen Sie ein PNG, JPG oder SVG Ihres Logos.</translation>
    </message>
    <message>
        <source>This picture couldn’t be turned into a logo. Try a PNG or JPG of it.</source>
        <translation>Aus diesem Bild ließ sich kein Logo machen. Versuch es mit einem PNG oder JPG davon.</translation>
    </message>
    <message>
        <source>This picture is too large. Choose a file under 25 MB and 12,000 pixels on each side.</source>
        <translation>Dieses Bild ist zu groß. Wählen Sie eine Datei unter 25 MB und 12.000 Pixeln je Seite.</translation>
    </message>
    <message>
        <source>Tile background</source>
        <translation>Kachelhintergrund</translation>
    </message>
    <message>
        <source>Trim empty space</source>
        <translation>Leeren Rand entfernen</translation>
    </message>
    <message>
        <source>Use as app icon</source>
        <translation>Als App-Symbol verwenden</translation>
    </message>
    <message>
        <source>Use the whole logo</source>
        <translation>Ganzes Logo verwenden</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>Your logo is square, so it is the app icon unless you cut a square from it. To use an icon and colour instead, remove the logo.</source>
        <translation>Ihr Logo ist quadratisch und damit das App-Symbol, außer Sie schneiden ein Quadrat daraus. Für Symbol und Farbe entfernen Sie das Logo.</translation>
    </message>
    <message>
        <source>Free [shape]</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>%@ · main brand</source>
        <translation>%@ · Hauptmarke</translation>
    </message>
    <message>
        <source>Accents, the Bold band and the totals. Text on a light colour prints dark by itself.</source>
        <translation>Akzente, das Band von „Kräftig“ und die Summen. Text auf einer hellen Farbe wird von selbst dunkel gedruckt.</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print as one small line at the bottom of every page.</source>
        <translation>Adresse, Telefon, E-Mail, USt-IdNr. und Registernummer werden als eine kleine Zeile unten auf jeder Seite gedruckt.</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print under “From”, beside the customer.</source>
        <translation>Adresse, Telefon, E-Mail, USt-IdNr. und Registernummer werden unter „Von“ neben dem Kunden gedruckt.</translation>
    </message>
    <message>
        <source>Always on when there’s no logo.</source>
        <translation>Immer an, wenn es kein Logo gibt.</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is square.</source>
        <translation>„Automatisch“ liest die Form: Dieses Logo ist quadratisch.</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is wide.</source>
        <translation>„Automatisch“ liest die Form: Dieses Logo ist breit.</translation>
    </message>
    <message>
        <source>Beside customer</source>
        <translation>Neben dem Kunden</translation>
    </message>
    <message>
        <source>Brand identity</source>
        <translation>Markenidentität</translation>
    </message>
    <message>
        <source>Change the logo in Brands</source>
        <translation>Logo unter „Marken“ ändern</translation>
    </message>
    <message>
        <source>Change the logo in Business</source>
        <translation>Logo unter „Unternehmen“ ändern</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Großzügig</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Design hours · website</source>
        <translation>Designstunden · Website</translation>
    </message>
    <message>
        <source>Design work</source>
        <translation>Designarbeit</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Rabatte</translation>
    </message>
    <message>
        <source>Document titles</source>
        <translation>Dokumenttitel</translation>
    </message>
    <message>
        <source>Each invoice follows its own language. A fixed style would write every invoice of %@ that way, whatever its language.</source>
        <translation>Jede Rechnung folgt ihrer eigenen Sprache. Ein fester Stil würde jede Rechnung von %@ so schreiben, gleich in welcher Sprache.</translation>
    </message>
    <message>
        <source>Fits long names, addresses and many lines.</source>
        <translation>Passend für lange Namen, Adressen und viele Zeilen.</translation>
    </message>
    <message>
        <source>Follow the language</source>
        <translation>Der Sprache folgen</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>From your logo</source>
        <translation>Aus Ihrem Logo</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>Volle Größe</translation>
    </message>
    <message>
        <source>Hosting · 1 year</source>
        <translation>Hosting · 1 Jahr</translation>
    </message>
    <message>
        <source>How amounts are written on this brand’s invoices. By default they follow each invoice’s language.</source>
        <translation>Wie Beträge auf den Rechnungen dieser Marke geschrieben werden. Standardmäßig folgen sie der Sprache jeder Rechnung.</translation>
    </message>
    <message>
        <source>How invoices from %@ look. Each brand can have its own.</source>
        <translation>So sehen Rechnungen von %@ aus. Jede Marke kann ihre eigene Gestaltung haben.</translation>
    </message>
    <message>
        <source>Kelvo default</source>
        <translation>Kelvo-Standard</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>No logo yet. Invoices print the name.</source>
        <translation>Noch kein Logo. Rechnungen drucken den Namen.</translation>
    </message>
    <message>
        <source>No logo, only an icon. Auto prints the name; Square prints the icon.</source>
        <translation>Kein Logo, nur ein Symbol. „Automatisch“ druckt den Namen, „Quadratisch“ das Symbol.</translation>
    </message>
    <message>
        <source>Off because the logo already shows the name.</source>
        <translation>Aus, weil das Logo den Namen schon zeigt.</translation>
    </message>
    <message>
        <source>On invoices</source>
        <translation>Auf Rechnungen</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Printed at the bottom of every invoice, above the line. Leave empty for a thank-you with your email.</source>
        <translation>Wird unten auf jeder Rechnung über der Linie gedruckt. Leer lassen für einen Dank mit Ihrer E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>Product photo session</source>
        <translation>Produktfotoshooting</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Sample customer</source>
        <translation>Beispielkunde</translation>
    </message>
    <message>
        <source>Sample invoice</source>
        <translation>Beispielrechnung</translation>
    </message>
    <message>
        <source>Sample invoice · A4</source>
        <translation>Beispielrechnung · A4</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Show the brand name next to the logo</source>
        <translation>Markennamen neben dem Logo zeigen</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The app’s own screens keep Settings › Language &amp; region › Numbers.</source>
        <translation>Die Bildschirme der App selbst folgen Einstellungen › Sprache &amp; Region › Zahlen.</translation>
    </message>
    <message>
        <source>This style writes every invoice of %@ that way, whatever its language.</source>
        <translation>Dieser Stil schreibt jede Rechnung von %@ so, gleich in welcher Sprache.</translation>
    </message>
    <message>
        <source>Turn off when your logo already spells the name.</source>
        <translation>Ausschalten, wenn Ihr Logo den Namen schon enthält.</translation>
    </message>
    <message>
        <source>Under line</source>
        <translation>Unter der Zeile</translation>
    </message>
    <message>
        <source>What each document is called in this language. The preview prints in it too. Leave empty for Kelvo’s word.</source>
        <translation>Wie jedes Dokument in dieser Sprache heißt. Die Vorschau druckt auch in ihr. Leer lassen für Kelvos Wort.</translation>
    </message>
    <message>
        <source>e.g. Thank you for your business.</source>
        <translation>z. B. Vielen Dank für Ihren Auftrag.</translation>
    </message>
    <message numerus="yes">
        <source>hrs</source>
        <translation>
            <numerusform>Std.</numerusform>
            <numerusform>Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sessions</source>
        <translation>
            <numerusform>Sitzung</numerusform>
            <numerusform>Sitzungen</numerusform>
        </translation>
    </message>
    <message>
        <source>· change in Text</source>
        <translation>· unter „Text“ ändern</translation>
    </message>
    <message>
        <source>“Faktur Pajak” is the official tax invoice issued through e-Faktur, and Kelvo never prints that title. Many businesses choose “Invoice” so customers don’t mix the two up.</source>
        <translation>„Faktur Pajak“ ist die amtliche Steuerrechnung, die über e-Faktur ausgestellt wird, und Kelvo druckt diesen Titel nie. Viele Unternehmen wählen „Invoice“, damit Kunden die beiden nicht verwechseln.</translation>
    </message>
    <message>
        <source>Cost method: Average, from Investment settings. Oldest first would give a cost of %@ and a gain of %@.</source>
        <translation>Kostenmethode: Durchschnitt, aus den Anlageeinstellungen. Älteste zuerst ergäbe Anschaffungskosten von %@ und einen Gewinn/Verlust von %@.</translation>
    </message>
    <message>
        <source>Cost method: Oldest first, from Investment settings. Average would give a cost of %@ and a gain of %@.</source>
        <translation>Kostenmethode: Älteste zuerst, aus den Anlageeinstellungen. Der Durchschnitt ergäbe Anschaffungskosten von %@ und einen Gewinn/Verlust von %@.</translation>
    </message>
    <message>
        <source>Differs from the account balance by %@</source>
        <translation>Weicht um %@ vom Kontosaldo ab</translation>
    </message>
    <message>
        <source>Holdings</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Its balance moves only through trades and month-end revaluation on Investments.</source>
        <translation>Sein Saldo ändert sich nur durch Transaktionen und die Neubewertung zum Monatsende unter Geldanlagen.</translation>
    </message>
    <message>
        <source>Matches the account balance</source>
        <translation>Stimmt mit dem Kontosaldo überein</translation>
    </message>
    <message>
        <source>Open on Investments</source>
        <translation>Unter Geldanlagen öffnen</translation>
    </message>
    <message>
        <source>Choose icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>No logo yet? Pick an icon and a color. You can upload an image anytime.</source>
        <translation>Noch kein Logo? Wählen Sie ein Symbol und eine Farbe. Ein Bild können Sie jederzeit hochladen.</translation>
    </message>
    <message>
        <source>PNG, JPG or SVG, square works best. Shown in the sidebar, on invoices and on reports. Drop a file here too.</source>
        <translation>PNG, JPG oder SVG, quadratisch eignet sich am besten. Erscheint in der Seitenleiste, auf Rechnungen und in Berichten. Sie können auch eine Datei hierher ziehen.</translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation>Bild hochladen</translation>
    </message>
    <message>
        <source>%@ uses cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@: standardmäßig zu Anschaffungskosten bewertet, festgelegt in den Anlageeinstellungen. Die Anschaffungskosten bleiben beim bezahlten Betrag, bis verkauft wird.</translation>
    </message>
    <message>
        <source>%@ uses market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@: standardmäßig zum Marktwert bewertet, festgelegt in den Anlageeinstellungen. Der Marktwert wird zu jedem Monatsende neu bewertet.</translation>
    </message>
    <message>
        <source>Boxed, amount in words</source>
        <translation>Umrahmt, Betrag in Worten</translation>
    </message>
    <message>
        <source>Brand colour band</source>
        <translation>Band in Markenfarbe</translation>
    </message>
    <message>
        <source>Compact, many lines</source>
        <translation>Kompakt, viele Zeilen</translation>
    </message>
    <message>
        <source>Ruled and neutral</source>
        <translation>Liniert und neutral</translation>
    </message>
    <message>
        <source>Serif, lots of space</source>
        <translation>Serifen, viel Weißraum</translation>
    </message>
    <message>
        <source>%@ is reading the report…</source>
        <translation>%@ liest den Bericht…</translation>
    </message>
    <message>
        <source>Analysis [report]</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Chat [report]</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Get a plain-language read of this report</source>
        <translation>Diesen Bericht in einfachen Worten erklärt bekommen</translation>
    </message>
    <message>
        <source>Include in export</source>
        <translation>In den Export aufnehmen</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Neu erstellen</translation>
    </message>
    <message>
        <source>Replaces this analysis, including your edits</source>
        <translation>Ersetzt diese Analyse samt Ihren Änderungen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>What changed, what to watch and what to do next. You can edit it, and include it in the PDF.</source>
        <translation>Was sich geändert hat, worauf zu achten ist und was als Nächstes zu tun ist. Sie können den Text bearbeiten und ins PDF aufnehmen.</translation>
    </message>
    <message>
        <source>What’s sent</source>
        <translation>Was gesendet wird</translation>
    </message>
    <message>
        <source>Any other MCP app</source>
        <translation>Jede andere MCP-App</translation>
    </message>
    <message>
        <source>Connect an app</source>
        <translation>App verbinden</translation>
    </message>
    <message>
        <source>Connect once: agents reach every workspace in your list, so switching books never needs a reconnect. Each app can have full access, read only, or be off.</source>
        <translation>Einmal verbinden: Agenten erreichen jede Buchhaltung in Ihrer Liste, ein Wechsel der Bücher braucht also nie eine neue Verbindung. Jede App kann vollen Zugriff haben, nur lesen oder aus sein.</translation>
    </message>
    <message>
        <source>Hidden from agents</source>
        <translation>Vor Agenten verborgen</translation>
    </message>
    <message>
        <source>Hide setup</source>
        <translation>Einrichtung ausblenden</translation>
    </message>
    <message>
        <source>Lines in these accounts show only totals to agents</source>
        <translation>Buchungszeilen dieser Konten zeigen Agenten nur Summen</translation>
    </message>
    <message>
        <source>No app has connected yet. Use “Connect an app”, then ask it something about your books.</source>
        <translation>Noch keine App hat sich verbunden. Nutzen Sie „App verbinden“ und fragen Sie sie dann etwas zu Ihren Büchern.</translation>
    </message>
    <message>
        <source>Compare: [report]</source>
        <translation>Vergleich:</translation>
    </message>
    <message>
        <source>Like-for-like dates: a period still running is compared with the same number of days.</source>
        <translation>Gleiche Zeiträume: Ein laufender Zeitraum wird mit derselben Anzahl von Tagen verglichen.</translation>
    </message>
    <message>
        <source>Don’t import</source>
        <translation>Nicht importieren</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>Verbindlichkeiten aus Lieferungen und Leistungen</translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation>Forderungen aus Lieferungen und Leistungen</translation>
    </message>
    <message>
        <source>Accrued expenses</source>
        <translation>Aufgelaufene Aufwendungen</translation>
    </message>
    <message>
        <source>Accumulated depreciation</source>
        <translation>Kumulierte Abschreibungen</translation>
    </message>
    <message>
        <source>Bank fees</source>
        <translation>Bankgebühren</translation>
    </message>
    <message>
        <source>Cash on hand</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Client work</source>
        <translation>Honorarerlöse</translation>
    </message>
    <message>
        <source>Contractors</source>
        <translation>Fremdleistungen</translation>
    </message>
    <message>
        <source>Cost of goods sold</source>
        <translation>Wareneinsatz</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Current assets</source>
        <translation>Umlaufvermögen</translation>
    </message>
    <message>
        <source>Current liabilities</source>
        <translation>Kurzfristige Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Customer deposits</source>
        <translation>Erhaltene Anzahlungen</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Abschreibungen</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Betriebs- und Geschäftsausstattung</translation>
    </message>
    <message>
        <source>Exempt</source>
        <translation>Steuerfrei</translation>
    </message>
    <message>
        <source>Exempt or zero-rated</source>
        <translation>Steuerfrei oder Nullsatz</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Anlagevermögen</translation>
    </message>
    <message>
        <source>Foreign exchange gain/loss</source>
        <translation>Kursgewinne/-verluste</translation>
    </message>
    <message>
        <source>Home office</source>
        <translation>Arbeitszimmer</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Vorräte</translation>
    </message>
    <message>
        <source>Learning &amp; books</source>
        <translation>Fortbildung &amp; Fachliteratur</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marketing</translation>
    </message>
    <message>
        <source>Other expenses</source>
        <translation>Sonstige betriebliche Aufwendungen</translation>
    </message>
    <message>
        <source>Owner’s Equity</source>
        <translation>Eigenkapital</translation>
    </message>
    <message>
        <source>Owner’s drawings</source>
        <translation>Privatentnahmen</translation>
    </message>
    <message>
        <source>Payment processing fees</source>
        <translation>Zahlungsgebühren</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Löhne &amp; Gehälter</translation>
    </message>
    <message>
        <source>Prepaid expenses</source>
        <translation>Vorausbezahlte Aufwendungen</translation>
    </message>
    <message>
        <source>Product sales</source>
        <translation>Erlöse aus Warenverkauf</translation>
    </message>
    <message>
        <source>Professional fees</source>
        <translation>Rechts- &amp; Beratungskosten</translation>
    </message>
    <message>
        <source>Rent &amp; office</source>
        <translation>Miete &amp; Büro</translation>
    </message>
    <message>
        <source>Rent &amp; storage</source>
        <translation>Miete &amp; Lager</translation>
    </message>
    <message>
        <source>Retained Earnings</source>
        <translation>Gewinnvortrag</translation>
    </message>
    <message>
        <source>Sales tax payable</source>
        <translation>Verkaufssteuer-Verbindlichkeit</translation>
    </message>
    <message>
        <source>Shipping &amp; fulfilment</source>
        <translation>Versand &amp; Logistik</translation>
    </message>
    <message>
        <source>Shipping charged</source>
        <translation>Berechnete Versandkosten</translation>
    </message>
    <message>
        <source>Software &amp; subscriptions</source>
        <translation>Software &amp; Abonnements</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Reisekosten</translation>
    </message>
    <message>
        <source>VAT on purchases</source>
        <translation>Vorsteuer</translation>
    </message>
    <message>
        <source>VAT on sales</source>
        <translation>Umsatzsteuer</translation>
    </message>
    <message>
        <source>VAT payable</source>
        <translation>Umsatzsteuer-Verbindlichkeit</translation>
    </message>
    <message>
        <source>%@ has credit notes. Void them first.</source>
        <translation>%@ hat Gutschriften. Stornieren Sie sie zuerst.</translation>
    </message>
    <message>
        <source>%@ has payments. Credit it instead, or remove its payments first.</source>
        <translation>%@ hat Zahlungen. Erstellen Sie stattdessen eine Gutschrift oder entfernen Sie zuerst die Zahlungen.</translation>
    </message>
    <message>
        <source>%@ is issued, so it can’t be changed. Void it and draft a new one.</source>
        <translation>%@ ist ausgestellt und kann daher nicht geändert werden. Stornieren Sie sie und entwerfen Sie eine neue.</translation>
    </message>
    <message>
        <source>%@ is posted. Move it to another account or void it and record a new one; you can also edit it in Transactions.</source>
        <translation>%@ ist gebucht. Verschieben Sie sie auf ein anderes Konto oder stornieren Sie sie und erfassen Sie eine neue; Sie können sie auch unter Buchungen bearbeiten.</translation>
    </message>
    <message>
        <source>%@ is turned off for these books. You can turn it on in Settings → AI agents.</source>
        <translation>%@ ist für diese Bücher ausgeschaltet. Sie können es unter Einstellungen → KI-Agenten einschalten.</translation>
    </message>
    <message>
        <source>%@ isn’t allowed to change this part of the books. You can allow it in Settings → AI agents.</source>
        <translation>%@ darf diesen Teil der Bücher nicht ändern. Sie können es unter Einstellungen → KI-Agenten erlauben.</translation>
    </message>
    <message>
        <source>%@ isn’t issued. Delete the draft instead.</source>
        <translation>%@ ist nicht ausgestellt. Löschen Sie stattdessen den Entwurf.</translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation>Datei anhängen</translation>
    </message>
    <message>
        <source>Create a workspace</source>
        <translation>Buchhaltung anlegen</translation>
    </message>
    <message>
        <source>Credit an invoice or bill</source>
        <translation>Gutschrift zu einer Rechnung oder Eingangsrechnung erstellen</translation>
    </message>
    <message>
        <source>Delete a brand</source>
        <translation>Marke löschen</translation>
    </message>
    <message>
        <source>Delete a draft entry</source>
        <translation>Buchungsentwurf löschen</translation>
    </message>
    <message>
        <source>Delete a draft invoice or bill</source>
        <translation>Entwurf einer Rechnung oder Eingangsrechnung löschen</translation>
    </message>
    <message>
        <source>Draft a journal entry</source>
        <translation>Umbuchung entwerfen</translation>
    </message>
    <message>
        <source>Draft an invoice or bill</source>
        <translation>Rechnung oder Eingangsrechnung entwerfen</translation>
    </message>
    <message>
        <source>Edit a draft entry</source>
        <translation>Buchungsentwurf bearbeiten</translation>
    </message>
    <message>
        <source>Edit a draft invoice or bill</source>
        <translation>Entwurf einer Rechnung oder Eingangsrechnung bearbeiten</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>File a tax return</source>
        <translation>Steuererklärung abgeben</translation>
    </message>
    <message>
        <source>Invoice a sale</source>
        <translation>Verkauf in Rechnung stellen</translation>
    </message>
    <message>
        <source>Issue an invoice or bill</source>
        <translation>Rechnung oder Eingangsrechnung ausstellen</translation>
    </message>
    <message>
        <source>List accounts</source>
        <translation>Konten auflisten</translation>
    </message>
    <message>
        <source>List brands</source>
        <translation>Marken auflisten</translation>
    </message>
    <message>
        <source>List contacts</source>
        <translation>Kontakte auflisten</translation>
    </message>
    <message>
        <source>List holdings</source>
        <translation>Positionen auflisten</translation>
    </message>
    <message>
        <source>List import rules</source>
        <translation>Importregeln auflisten</translation>
    </message>
    <message>
        <source>List invoices and bills</source>
        <translation>Rechnungen und Eingangsrechnungen auflisten</translation>
    </message>
    <message>
        <source>List recent changes</source>
        <translation>Letzte Änderungen auflisten</translation>
    </message>
    <message>
        <source>List recurring items</source>
        <translation>Wiederkehrende Posten auflisten</translation>
    </message>
    <message>
        <source>List requests</source>
        <translation>Anfragen auflisten</translation>
    </message>
    <message>
        <source>List what’s coming up</source>
        <translation>Anstehendes auflisten</translation>
    </message>
    <message>
        <source>List workspaces</source>
        <translation>Buchhaltungen auflisten</translation>
    </message>
    <message>
        <source>The tool’s reason, in English:</source>
        <translation>Der Grund des Werkzeugs, auf Englisch:</translation>
    </message>
    <message>
        <source>Pay a tax return</source>
        <translation>Steuererklärung bezahlen</translation>
    </message>
    <message>
        <source>Post an entry</source>
        <translation>Buchung buchen</translation>
    </message>
    <message>
        <source>Propose a setup</source>
        <translation>Einrichtung vorschlagen</translation>
    </message>
    <message>
        <source>Read a reconciliation</source>
        <translation>Abstimmung lesen</translation>
    </message>
    <message>
        <source>Read an account’s ledger</source>
        <translation>Kontoblatt lesen</translation>
    </message>
    <message>
        <source>Read goals and budgets</source>
        <translation>Ziele und Budgets lesen</translation>
    </message>
    <message>
        <source>Read tax returns</source>
        <translation>Steuererklärungen lesen</translation>
    </message>
    <message>
        <source>Read the setup</source>
        <translation>Einrichtung lesen</translation>
    </message>
    <message>
        <source>Read the tax summary</source>
        <translation>Steuerübersicht lesen</translation>
    </message>
    <message>
        <source>Recategorize an entry</source>
        <translation>Buchung umkategorisieren</translation>
    </message>
    <message>
        <source>Reconcile an account</source>
        <translation>Konto abstimmen</translation>
    </message>
    <message>
        <source>Record a payment</source>
        <translation>Zahlung erfassen</translation>
    </message>
    <message>
        <source>Record a refund</source>
        <translation>Erstattung erfassen</translation>
    </message>
    <message>
        <source>Record a trade</source>
        <translation>Transaktion erfassen</translation>
    </message>
    <message>
        <source>Record journal entries</source>
        <translation>Umbuchungen erfassen</translation>
    </message>
    <message>
        <source>Record transactions</source>
        <translation>Buchungen erfassen</translation>
    </message>
    <message>
        <source>Remove a payment</source>
        <translation>Zahlung entfernen</translation>
    </message>
    <message>
        <source>Rename a holding</source>
        <translation>Position umbenennen</translation>
    </message>
    <message>
        <source>Rename an account group</source>
        <translation>Kontengruppe umbenennen</translation>
    </message>
    <message>
        <source>Revalue holdings</source>
        <translation>Positionen neu bewerten</translation>
    </message>
    <message>
        <source>Run a report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Save a brand</source>
        <translation>Marke sichern</translation>
    </message>
    <message>
        <source>Save a budget</source>
        <translation>Budget sichern</translation>
    </message>
    <message>
        <source>Save a contact</source>
        <translation>Kontakt sichern</translation>
    </message>
    <message>
        <source>Save a goal</source>
        <translation>Ziel sichern</translation>
    </message>
    <message>
        <source>Save a holding</source>
        <translation>Position sichern</translation>
    </message>
    <message>
        <source>Save a recurring item</source>
        <translation>Wiederkehrenden Posten sichern</translation>
    </message>
    <message>
        <source>Save a scenario</source>
        <translation>Szenario sichern</translation>
    </message>
    <message>
        <source>Save an account</source>
        <translation>Konto sichern</translation>
    </message>
    <message>
        <source>Save an import rule</source>
        <translation>Importregel sichern</translation>
    </message>
    <message>
        <source>Search entries</source>
        <translation>Buchungen durchsuchen</translation>
    </message>
    <message>
        <source>Set an exchange rate</source>
        <translation>Wechselkurs festlegen</translation>
    </message>
    <message>
        <source>Set prices</source>
        <translation>Kurse festlegen</translation>
    </message>
    <message>
        <source>That change is no longer waiting.</source>
        <translation>Diese Änderung wartet nicht mehr.</translation>
    </message>
    <message>
        <source>The chat is in Ask only mode, so it can read the books but not change them. Switch the mode to let it make this change.</source>
        <translation>Der Chat ist im Modus Nur fragen: Er kann die Bücher lesen, aber nicht ändern. Wechseln Sie den Modus, damit er diese Änderung vornehmen kann.</translation>
    </message>
    <message>
        <source>The stored request of this change can’t be read, so it wasn’t carried out. Decline it and ask for it again.</source>
        <translation>Die gespeicherte Anfrage dieser Änderung lässt sich nicht lesen, daher wurde sie nicht ausgeführt. Lehnen Sie sie ab und fragen Sie erneut danach.</translation>
    </message>
    <message>
        <source>There’s no %@ exchange rate. Add one in Settings → Currencies.</source>
        <translation>Es gibt keinen Wechselkurs für %@. Fügen Sie einen unter Einstellungen → Währungen hinzu.</translation>
    </message>
    <message>
        <source>Update a quote</source>
        <translation>Angebot aktualisieren</translation>
    </message>
    <message>
        <source>Update the setup</source>
        <translation>Einrichtung aktualisieren</translation>
    </message>
    <message>
        <source>Void an entry</source>
        <translation>Buchung stornieren</translation>
    </message>
    <message>
        <source>Void an invoice or bill</source>
        <translation>Rechnung oder Eingangsrechnung stornieren</translation>
    </message>
    <message>
        <source>Workspace file · %@</source>
        <translation>Buchhaltungsdatei · %@</translation>
    </message>
    <message>
        <source>%@m %@s</source>
        <translation>%@ Min. %@ s</translation>
    </message>
    <message>
        <source>%@s</source>
        <translation>%@ s</translation>
    </message>
    <message>
        <source>Issue %@</source>
        <translation>%@ ausstellen</translation>
    </message>
    <message>
        <source>Make a paid invoice for %@ and void the sale</source>
        <translation>Bezahlte Rechnung für %@ erstellen und den Verkauf stornieren</translation>
    </message>
    <message>
        <source>Post %@</source>
        <translation>%@ buchen</translation>
    </message>
    <message>
        <source>Record the payment of %@ in full</source>
        <translation>Zahlung von %@ vollständig erfassen</translation>
    </message>
    <message>
        <source>Save the contact “%@”</source>
        <translation>Kontakt „%@“ speichern</translation>
    </message>
    <message>
        <source>Void %@</source>
        <translation>%@ stornieren</translation>
    </message>
    <message>
        <source>Add the brand “%@”</source>
        <translation>Marke „%@“ hinzufügen</translation>
    </message>
    <message>
        <source>Add the holding “%@”</source>
        <translation>Position „%@“ hinzufügen</translation>
    </message>
    <message>
        <source>Budget %@ a month for %@</source>
        <translation>Budget von %@ pro Monat für %@ festlegen</translation>
    </message>
    <message>
        <source>Buy %@ %@ at %@</source>
        <translation>%@ %@ zu %@ kaufen</translation>
    </message>
    <message>
        <source>Change draft %@</source>
        <translation>Entwurf %@ ändern</translation>
    </message>
    <message>
        <source>Change the brand “%@”</source>
        <translation>Marke „%@“ ändern</translation>
    </message>
    <message>
        <source>Change the holding “%@”</source>
        <translation>Position „%@“ ändern</translation>
    </message>
    <message>
        <source>Delete draft %@</source>
        <translation>Entwurf %@ löschen</translation>
    </message>
    <message>
        <source>Delete the brand “%@”</source>
        <translation>Marke „%@“ löschen</translation>
    </message>
    <message>
        <source>Import rule: “%@” goes to %@</source>
        <translation>Importregel: „%@“ wird %@ zugeordnet</translation>
    </message>
    <message>
        <source>Import trades from %@</source>
        <translation>Transaktionen aus %@ importieren</translation>
    </message>
    <message>
        <source>Mark quote %@ declined</source>
        <translation>Angebot %@ als abgelehnt markieren</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed with nothing to pay</source>
        <translation>Erklärung für %@ ab %@ als eingereicht markieren, nichts zu zahlen</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, not paid yet</source>
        <translation>Erklärung für %@ ab %@ als eingereicht markieren, noch nicht bezahlt</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, paid by %@</source>
        <translation>Erklärung für %@ ab %@ als eingereicht markieren, bezahlt mit %@</translation>
    </message>
    <message>
        <source>Move %@ from %@ to %@</source>
        <translation>%@ von %@ nach %@ verschieben</translation>
    </message>
    <message>
        <source>Pay the %@ return from %@ from %@</source>
        <translation>Erklärung für %@ ab %@ von %@ bezahlen</translation>
    </message>
    <message>
        <source>Pay %@ on the %@ return from %@ from %@</source>
        <translation>%@ auf die Erklärung für %@ ab %@ von %@ bezahlen</translation>
    </message>
    <message>
        <source>Record a fee of %@ on %@</source>
        <translation>Gebühr von %@ für %@ erfassen</translation>
    </message>
    <message>
        <source>Record a payment of %@ on %@</source>
        <translation>Zahlung von %@ für %@ erfassen</translation>
    </message>
    <message>
        <source>Record a refund of %@ on %@</source>
        <translation>Erstattung von %@ für %@ erfassen</translation>
    </message>
    <message>
        <source>Record income of %@ from %@</source>
        <translation>Ertrag von %@ aus %@ erfassen</translation>
    </message>
    <message>
        <source>Record the refund due on %@</source>
        <translation>Fällige Erstattung für %@ erfassen</translation>
    </message>
    <message>
        <source>Remove a payment from %@</source>
        <translation>Eine Zahlung aus %@ entfernen</translation>
    </message>
    <message>
        <source>Remove the goal “%@”</source>
        <translation>Ziel „%@“ entfernen</translation>
    </message>
    <message>
        <source>Remove the import rule “%@”</source>
        <translation>Importregel „%@“ entfernen</translation>
    </message>
    <message>
        <source>Remove the name “%@”</source>
        <translation>Namen „%@“ entfernen</translation>
    </message>
    <message>
        <source>Rename “%@” to “%@”</source>
        <translation>„%@“ in „%@“ umbenennen</translation>
    </message>
    <message>
        <source>Reopen quote %@</source>
        <translation>Angebot %@ wieder öffnen</translation>
    </message>
    <message>
        <source>Revalue investments at %@ prices</source>
        <translation>Geldanlagen zu den Kursen vom %@ neu bewerten</translation>
    </message>
    <message>
        <source>Revalue investments at today’s prices</source>
        <translation>Geldanlagen zu den heutigen Kursen neu bewerten</translation>
    </message>
    <message>
        <source>Save the goal “%@”</source>
        <translation>Ziel „%@“ speichern</translation>
    </message>
    <message>
        <source>Save the recurring item “%@”</source>
        <translation>Wiederkehrenden Posten „%@“ speichern</translation>
    </message>
    <message>
        <source>Save the scenario “%@”</source>
        <translation>Szenario „%@“ speichern</translation>
    </message>
    <message>
        <source>Sell %@ %@ at %@</source>
        <translation>%@ %@ zu %@ verkaufen</translation>
    </message>
    <message numerus="yes">
        <source>Set prices for %@ holdings</source>
        <translation>
            <numerusform>Kurs für %@ Position festlegen</numerusform>
            <numerusform>Kurse für %@ Positionen festlegen</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ on %@</source>
        <translation>Kurs für %1$@ am %4$@ auf %2$@ je %3$@ festlegen</translation>
    </message>
    <message>
        <source>Turn quote %@ into an invoice</source>
        <translation>Angebot %@ in eine Rechnung umwandeln</translation>
    </message>
    <message>
        <source>A backup was just made. Wait a moment and try again.</source>
        <translation>Gerade wurde eine Sicherung erstellt. Warten Sie einen Moment und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Couldn’t save your changes. They’re kept here until a save works.</source>
        <translation>Ihre Änderungen konnten nicht gesichert werden. Sie bleiben hier erhalten, bis das Sichern gelingt.</translation>
    </message>
    <message>
        <source>Import trades from a CSV file</source>
        <translation>Transaktionen aus einer CSV-Datei importieren</translation>
    </message>
    <message>
        <source>Nothing used yet this month. Each provider and app you chat with shows here with its messages and costs.</source>
        <translation>Diesen Monat noch nichts genutzt. Jeder Anbieter und jede App, mit denen Sie chatten, erscheinen hier mit Nachrichten und Kosten.</translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ today</source>
        <translation>Kurs für %1$@ heute auf %2$@ je %3$@ festlegen</translation>
    </message>
    <message>
        <source>The service couldn’t be reached. Check the base URL and this computer’s internet connection, then try again.</source>
        <translation>Der Dienst war nicht erreichbar. Prüfen Sie die Basis-URL und die Internetverbindung dieses Computers und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Bank code</source>
        <translation>Bankleitzahl</translation>
    </message>
    <message>
        <source>Branch code</source>
        <translation>Filialnummer</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@</source>
        <translation>S %@ · H %@</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@, %@</source>
        <translation>S %@ · H %@, %@</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routingnummer</translation>
    </message>
    <message>
        <source>Sort code</source>
        <translation>Sortiercode</translation>
    </message>
    <message>
        <source>Cost of sales</source>
        <translation>Umsatzkosten</translation>
    </message>
    <message>
        <source>Long-term liabilities</source>
        <translation>Langfristige Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Operating income</source>
        <translation>Betriebliche Erträge</translation>
    </message>
    <message>
        <source>Other assets</source>
        <translation>Sonstige Vermögenswerte</translation>
    </message>
    <message>
        <source>%@ has entries, so it can be archived but not deleted.</source>
        <translation>%@ hat Buchungen und kann daher archiviert, aber nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>%@ is posted. Posted entries can’t be edited or deleted.</source>
        <translation>%@ ist gebucht. Gebuchte Buchungen können nicht bearbeitet oder gelöscht werden.</translation>
    </message>
    <message>
        <source>Account code %@ is already used.</source>
        <translation>Die Kontonummer %@ ist bereits vergeben.</translation>
    </message>
    <message>
        <source>%@ can’t be the payables account bills post to.</source>
        <translation>%@ kann nicht das Verbindlichkeitenkonto sein, auf das Eingangsrechnungen gebucht werden.</translation>
    </message>
    <message>
        <source>%@ can’t be the receivables account invoices post to.</source>
        <translation>%@ kann nicht das Forderungskonto sein, auf das Rechnungen gebucht werden.</translation>
    </message>
    <message>
        <source>%@ can’t be where exchange gains and losses are booked.</source>
        <translation>%@ kann nicht das Konto für Kursgewinne und -verluste sein.</translation>
    </message>
    <message>
        <source>%@ can’t be your only bank account.</source>
        <translation>%@ kann nicht Ihr einziges Bankkonto sein.</translation>
    </message>
    <message>
        <source>%@ is the payables account bills post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ ist das Verbindlichkeitenkonto, auf das Eingangsrechnungen gebucht werden, und kann daher nicht gelöscht, archiviert oder in einen anderen Typ geändert werden. Wählen Sie zuerst im Kontoformular ein anderes Konto für diese Aufgabe.</translation>
    </message>
    <message>
        <source>%@ is the receivables account invoices post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ ist das Forderungskonto, auf das Rechnungen gebucht werden, und kann daher nicht gelöscht, archiviert oder in einen anderen Typ geändert werden. Wählen Sie zuerst im Kontoformular ein anderes Konto für diese Aufgabe.</translation>
    </message>
    <message>
        <source>%@ is where exchange gains and losses are booked, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>Auf %@ werden Kursgewinne und -verluste gebucht, daher kann es nicht gelöscht, archiviert oder in einen anderen Typ geändert werden. Wählen Sie zuerst im Kontoformular ein anderes Konto für diese Aufgabe.</translation>
    </message>
    <message>
        <source>%@ is your only bank account, so it can’t be deleted, archived or changed to another type. Add another bank account first.</source>
        <translation>%@ ist Ihr einziges Bankkonto und kann daher nicht gelöscht, archiviert oder in einen anderen Typ geändert werden. Fügen Sie zuerst ein weiteres Bankkonto hinzu.</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ price is %1$ld days old</source>
        <translation>
            <numerusform>Kurs von %2$@ ist %1$ld Tag alt</numerusform>
            <numerusform>Kurs von %2$@ ist %1$ld Tage alt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries against the statement</source>
        <translation>
            <numerusform>%2$@ hat %1$ld Buchung gegen den Kontoauszug abgehakt</numerusform>
            <numerusform>%2$@ hat %1$ld Buchungen gegen den Kontoauszug abgehakt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries that match %3$@</source>
        <translation>
            <numerusform>%2$@ hat %1$ld Buchung abgehakt, die zu %3$@ passt</numerusform>
            <numerusform>%2$@ hat %1$ld Buchungen abgehakt, die zu %3$@ passen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Due %2$@ · %1$ld days late</source>
        <translation>
            <numerusform>Fällig %2$@ · %1$ld Tag überfällig</numerusform>
            <numerusform>Fällig %2$@ · %1$ld Tage überfällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reached on %2$@, %1$ld days before the deadline. It has stayed there since.</source>
        <translation>
            <numerusform>Erreicht am %2$@, %1$ld Tag vor der Frist. Seitdem ist es dort geblieben.</numerusform>
            <numerusform>Erreicht am %2$@, %1$ld Tage vor der Frist. Seitdem ist es dort geblieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use %2$@ · reads %1$ld rows</source>
        <translation>
            <numerusform>%2$@ verwenden · liest %1$ld Zeile</numerusform>
            <numerusform>%2$@ verwenden · liest %1$ld Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your saved choices for %2$@ read 0 of %1$ld rows</source>
        <translation>
            <numerusform>Ihre gespeicherte Auswahl für %2$@ liest 0 von %1$ld Zeile</numerusform>
            <numerusform>Ihre gespeicherte Auswahl für %2$@ liest 0 von %1$ld Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%2$@” is already used by %1$ld holdings: the two become one.</source>
        <translation>
            <numerusform>„%2$@“ wird schon von %1$ld Position verwendet: Beide werden eins.</numerusform>
            <numerusform>„%2$@“ wird schon von %1$ld Positionen verwendet: Beide werden eins.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offset account</source>
        <translation>Gegenkonto</translation>
    </message>
    <message>
        <source>%ld pt</source>
        <translation>%ld pt</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in %@, and Kelvo adds the rest.</source>
        <translation>Prüfen Sie die Basis-URL. Sie endet meist auf %@, den Rest ergänzt Kelvo.</translation>
    </message>
    <message>
        <source>Kelvo adds %@ and %@ to it.</source>
        <translation>Kelvo hängt %@ und %@ an.</translation>
    </message>
    <message numerus="yes">
        <source>days [terms]</source>
        <translation>
            <numerusform>Tag</numerusform>
            <numerusform>Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld contacts</source>
        <translation>
            <numerusform>%2$ld von %1$ld Kontakt</numerusform>
            <numerusform>%2$ld von %1$ld Kontakten</numerusform>
        </translation>
    </message>
    <message>
        <source>Void [void button]</source>
        <translation>Stornieren</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ coins</source>
        <translation>
            <numerusform>%2$@ Coin</numerusform>
            <numerusform>%2$@ Coins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ oz</source>
        <translation>
            <numerusform>%2$@ oz</numerusform>
            <numerusform>%2$@ oz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ properties</source>
        <translation>
            <numerusform>%2$@ Objekt</numerusform>
            <numerusform>%2$@ Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ shares</source>
        <translation>
            <numerusform>%2$@ Aktie</numerusform>
            <numerusform>%2$@ Aktien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ units</source>
        <translation>
            <numerusform>%2$@ Anteil</numerusform>
            <numerusform>%2$@ Anteile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ldM</source>
        <translation>
            <numerusform>%ld Mon.</numerusform>
            <numerusform>%ld Mon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>days [unit]</source>
        <translation>
            <numerusform>Tag</numerusform>
            <numerusform>Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>months [unit]</source>
        <translation>
            <numerusform>Monat</numerusform>
            <numerusform>Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>weeks [unit]</source>
        <translation>
            <numerusform>Woche</numerusform>
            <numerusform>Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>years [unit]</source>
        <translation>
            <numerusform>Jahr</numerusform>
            <numerusform>Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… last %2$@ · %1$ld runs</source>
        <translation>
            <numerusform>… zuletzt %2$@ · %1$ld Lauf</numerusform>
            <numerusform>… zuletzt %2$@ · %1$ld Läufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld changes on</source>
        <translation>
            <numerusform>%2$ld von %1$ld Änderung an</numerusform>
            <numerusform>%2$ld von %1$ld Änderungen an</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %2$ld due from %1$ld items</source>
        <translation>
            <numerusform>%2$ld fällige aus %1$ld Posten erstellen</numerusform>
            <numerusform>%2$ld fällige aus %1$ld Posten erstellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Split · %@ %@</source>
        <translation>Aufgeteilt · %@ %@</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in %@, or post an adjustment in an open month.</source>
        <translation>Bücher abgeschlossen bis %@. Diese Zeilen lassen sich nicht ändern. Zum Korrigieren öffnen Sie den Zeitraum unter %@ wieder oder buchen eine Korrektur in einem offenen Monat.</translation>
    </message>
    <message>
        <source>Fiscal year %@ · %@</source>
        <translation>Geschäftsjahr %@ · %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld accounts match · %3$ld hidden</source>
        <translation>
            <numerusform>%2$ld von %1$ld Konto passt · %3$ld ausgeblendet</numerusform>
            <numerusform>%2$ld von %1$ld Konten passen · %3$ld ausgeblendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries</source>
        <translation>
            <numerusform>%2$ld von %1$ld Buchung</numerusform>
            <numerusform>%2$ld von %1$ld Buchungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld lines match “%3$@”</source>
        <translation>
            <numerusform>%2$ld von %1$ld Zeile passt zu „%3$@“</numerusform>
            <numerusform>%2$ld von %1$ld Zeilen passen zu „%3$@“</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ only holds %1$ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>%2$@ enthält nur eine stornierte Buchung. Sie zählt in keinem Saldo und bleibt durchgestrichen unter Buchungen sichtbar (Stornierte zeigen).</numerusform>
            <numerusform>%2$@ enthält nur %1$ld stornierte Buchungen. Sie zählen in keinem Saldo und bleiben durchgestrichen unter Buchungen sichtbar (Stornierte zeigen).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ is waiting for you: %1$ld changes</source>
        <translation>
            <numerusform>%2$@ wartet auf Sie: %1$ld Änderung</numerusform>
            <numerusform>%2$@ wartet auf Sie: %1$ld Änderungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ made %1$ld changes</source>
        <translation>
            <numerusform>%2$@ hat %1$ld Änderung vorgenommen</numerusform>
            <numerusform>%2$@ hat %1$ld Änderungen vorgenommen</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ per %@ [rate]</source>
        <translation>%@ pro %@</translation>
    </message>
    <message>
        <source>Spending on one account</source>
        <translation>Ausgaben auf einem Konto</translation>
    </message>
    <message>
        <source>“%@”</source>
        <translation>„%@“</translation>
    </message>
    <message>
        <source>Cash and bank</source>
        <translation>Bank und Kasse</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Kreditkarten</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more</source>
        <translation>
            <numerusform>+%ld weiterer</numerusform>
            <numerusform>+%ld weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The invoice for %@ is ready as a draft</source>
        <translation>Die Rechnung für %@ liegt als Entwurf bereit</translation>
    </message>
    <message>
        <source>The invoice is ready as a draft</source>
        <translation>Die Rechnung liegt als Entwurf bereit</translation>
    </message>
    <message>
        <source>Accepted · became a draft invoice</source>
        <translation>Angenommen · wurde zu einem Rechnungsentwurf</translation>
    </message>
    <message>
        <source>turned into a draft invoice</source>
        <translation>wurde zu einem Rechnungsentwurf</translation>
    </message>
    <message>
        <source>A tax rate must be between 0 and 100 percent.</source>
        <translation>Ein Steuersatz muss zwischen 0 und 100 Prozent liegen.</translation>
    </message>
    <message>
        <source>Tax code %@ is already used.</source>
        <translation>Der Steuerschlüssel %@ ist bereits vergeben.</translation>
    </message>
    <message>
        <source>Statement layouts</source>
        <translation>Kontoauszugs-Layouts</translation>
    </message>
    <message>
        <source>Trade file layouts</source>
        <translation>Layouts der Transaktionsdateien</translation>
    </message>
    <message>
        <source>CSV and Excel files</source>
        <translation>CSV- und Excel-Dateien</translation>
    </message>
    <message>
        <source>the budget for %@</source>
        <translation>Budget für %@</translation>
    </message>
    <message>
        <source>Approval of “%@”</source>
        <translation>Freigabe von „%@“</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it no longer holds books. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Ein anderes Programm hat „%@“ auf dem Datenträger geändert, und die Datei enthält keine Bücher mehr. Ihre Änderungen bleiben hier erhalten: Speichern Sie sie mit „Kopie exportieren“ unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Uses %@ through %@. What it reads from these books is sent there.</source>
        <translation>Verwendet %@ über %@. Was es aus diesen Büchern liest, wird dorthin gesendet.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Enter a limit above zero.</source>
        <translation>Geben Sie ein Limit über null ein.</translation>
    </message>
    <message>
        <source>Waiting for the keyring. If it asks for its password, type it there.</source>
        <translation>Warten auf den Schlüsselbund. Fragt er nach seinem Passwort, gib es dort ein.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>This picture file is incomplete: it ends before the picture does. Choose the whole file of your logo.</source>
        <translation>Diese Bilddatei ist unvollständig: sie endet, bevor das Bild zu Ende ist. Wählen Sie die vollständige Datei Ihres Logos.</translation>
    </message>
    <message>
        <source>Undoing would remove %1$@, which %2$@ still uses. Change or undo %2$@ first.</source>
        <translation>Das Rückgängigmachen würde %1$@ entfernen, das %2$@ noch verwendet. Ändern Sie zuerst %2$@ oder machen Sie es rückgängig.</translation>
    </message>
    <message>
        <source>%@ is now the number of another record. Undoing this would give two records the same number.</source>
        <translation>%@ ist jetzt die Nummer eines anderen Datensatzes. Das Rückgängigmachen würde zwei Datensätzen dieselbe Nummer geben.</translation>
    </message>
    <message>
        <source>Restored the backup of %@</source>
        <translation>Sicherung vom %@ wiederhergestellt</translation>
    </message>
    <message>
        <source>Restored a backup</source>
        <translation>Eine Sicherung wiederhergestellt</translation>
    </message>
    <message>
        <source>Add an Accounts Payable account to the chart to save a repeating bill.</source>
        <translation>Fügen Sie dem Kontenplan ein Konto für Verbindlichkeiten hinzu, um eine wiederkehrende Eingangsrechnung zu speichern.</translation>
    </message>
    <message>
        <source>Add an Accounts Receivable account to the chart to save a repeating invoice.</source>
        <translation>Fügen Sie dem Kontenplan ein Konto für Forderungen hinzu, um eine wiederkehrende Rechnung zu speichern.</translation>
    </message>
    <message>
        <source>%@ has trades, so its type and currency can’t change.</source>
        <translation>%@ hat Transaktionen, daher können Typ und Währung nicht geändert werden.</translation>
    </message>
    <message>
        <source>It was deleted while this editor was open, so nothing was saved.</source>
        <translation>Es wurde gelöscht, während dieser Editor offen war, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>That account already has a limit.</source>
        <translation>Für dieses Konto gibt es bereits ein Limit.</translation>
    </message>
    <message>
        <source>A file of that name is already beside the PDF. The tax lines CSV takes its place.</source>
        <translation>Neben der PDF liegt bereits eine Datei mit diesem Namen. Die CSV mit den Steuerzeilen tritt an ihre Stelle.</translation>
    </message>
    <message>
        <source>Plain text: the password protects the PDF only</source>
        <translation>Klartext: Das Passwort schützt nur die PDF</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace “%@”?</source>
        <translation>„%@“ ersetzen?</translation>
    </message>
    <message>
        <source>This tax return was deleted, so there is nothing to export.</source>
        <translation>Diese Steuererklärung wurde gelöscht, daher gibt es nichts zu exportieren.</translation>
    </message>
    <message numerus="yes">
        <source>Run %ld recurring items due by today?</source>
        <translation>
            <numerusform>%ld bis heute fälligen wiederkehrenden Posten ausführen?</numerusform>
            <numerusform>%ld bis heute fällige wiederkehrende Posten ausführen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld are posted or issued at once; the rest become drafts.</source>
        <translation>
            <numerusform>%ld wird sofort gebucht oder ausgestellt; die übrigen werden Entwürfe.</numerusform>
            <numerusform>%ld werden sofort gebucht oder ausgestellt; die übrigen werden Entwürfe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %ld are posted or issued at once.</source>
        <translation>
            <numerusform>Er wird sofort gebucht oder ausgestellt.</numerusform>
            <numerusform>Alle %ld werden sofort gebucht oder ausgestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %ld items</source>
        <translation>
            <numerusform>%ld Posten ausführen</numerusform>
            <numerusform>%ld Posten ausführen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ pts vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ Pkt. ggü. vorh. %1$ld Mon.</numerusform>
            <numerusform>%2$@ Pkt. ggü. vorh. %1$ld Mon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ ggü. vorh. %1$ld Mon.</numerusform>
            <numerusform>%2$@ ggü. vorh. %1$ld Mon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld-mo avg</source>
        <translation>
            <numerusform>Ø %ld Mon.</numerusform>
            <numerusform>Ø %ld Mon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm in Transactions</source>
        <translation>
            <numerusform>%ld Buchungsentwurf unter Buchungen zu bestätigen</numerusform>
            <numerusform>%ld Buchungsentwürfe unter Buchungen zu bestätigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded now</source>
        <translation>
            <numerusform>%ld Buchung jetzt erfasst</numerusform>
            <numerusform>%ld Buchungen jetzt erfasst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices issued</source>
        <translation>
            <numerusform>%ld Rechnung gestellt</numerusform>
            <numerusform>%ld Rechnungen gestellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld bills entered</source>
        <translation>
            <numerusform>%ld Eingangsrechnung erfasst</numerusform>
            <numerusform>%ld Eingangsrechnungen erfasst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices or bills</source>
        <translation>
            <numerusform>%ld Entwurf einer Rechnung oder Eingangsrechnung</numerusform>
            <numerusform>%ld Entwürfe von Rechnungen oder Eingangsrechnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>
            <numerusform>%ld Buchung verwendet dieses Konto (Saldo %@), daher kann es nicht gelöscht werden. Archivieren Sie es stattdessen: Seine Historie bleibt in Ihren Berichten.</numerusform>
            <numerusform>%ld Buchungen verwenden dieses Konto (Saldo %@), daher kann es nicht gelöscht werden. Archivieren Sie es stattdessen: Seine Historie bleibt in Ihren Berichten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries are on this statement.</source>
        <translation>
            <numerusform>%2$ld von %1$ld Buchung steht auf diesem Kontoauszug.</numerusform>
            <numerusform>%2$ld von %1$ld Buchungen stehen auf diesem Kontoauszug.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld months</source>
        <translation>
            <numerusform>%2$ld von %1$ld Monat</numerusform>
            <numerusform>%2$ld von %1$ld Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>
            <numerusform>%ld Kontoauszugszeile hat keine Buchung (%@). Sie steht in der Übersicht, bereit zum Hinzufügen.</numerusform>
            <numerusform>%ld Kontoauszugszeilen haben keine Buchung (%@). Sie stehen in der Übersicht, bereit zum Hinzufügen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@. Prices aren’t listed there: add them so costs and the monthly limit work.</source>
        <translation>
            <numerusform>%ld Modell bei %@ gefunden. Dort stehen keine Preise: Tragen Sie sie ein, damit Kosten und Monatslimit funktionieren.</numerusform>
            <numerusform>%ld Modelle bei %@ gefunden. Dort stehen keine Preise: Tragen Sie sie ein, damit Kosten und Monatslimit funktionieren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found dates, descriptions and amounts in %2$ld of %1$ld rows</source>
        <translation>
            <numerusform>Datum, Beschreibung und Betrag in %2$ld von %1$ld Zeile gefunden</numerusform>
            <numerusform>Datum, Beschreibung und Betrag in %2$ld von %1$ld Zeilen gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not listed: %ld holdings valued at cost (%@).</source>
        <translation>
            <numerusform>Nicht aufgeführt: %ld zu Anschaffungskosten bewertete Position (%@).</numerusform>
            <numerusform>Nicht aufgeführt: %ld zu Anschaffungskosten bewertete Positionen (%@).</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Einstellungsbereiche</translation>
    </message>
    <message>
        <source>Discard your changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>What you typed hasn’t been saved.</source>
        <translation>Was Sie eingegeben haben, ist noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>Type the payment terms as a whole number of days.</source>
        <translation>Geben Sie das Zahlungsziel als ganze Zahl von Tagen ein.</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ quote is written %@, not %@.</source>
        <translation>%@ legt die Trennzeichen für alle Rechnungen fest, daher wird dieses Angebot auf %@ als %@ geschrieben, nicht %@.</translation>
    </message>
    <message>
        <source>This quote is in %@ and %@, so amounts are written %@.</source>
        <translation>Dieses Angebot ist auf %@ und in %@, daher werden Beträge als %@ geschrieben.</translation>
    </message>
    <message>
        <source>Rate [exchange]</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Nothing was held to sell then. Is a buy missing from the file?</source>
        <translation>Damals war nichts im Bestand, das verkauft werden konnte. Fehlt ein Kauf in der Datei?</translation>
    </message>
    <message>
        <source>Nothing held to sell on this date</source>
        <translation>An diesem Datum ist nichts zum Verkaufen im Bestand</translation>
    </message>
    <message>
        <source>Could not read the details of the file “%@”: %@.</source>
        <translation>Die Angaben der Datei „%@“ konnten nicht gelesen werden: %@.</translation>
    </message>
    <message>
        <source>Could not read the file “%@”: %@.</source>
        <translation>Die Datei „%@“ konnte nicht gelesen werden: %@.</translation>
    </message>
    <message>
        <source>Could not write the file “%@”: %@.</source>
        <translation>Die Datei „%@“ konnte nicht geschrieben werden: %@.</translation>
    </message>
    <message>
        <source>a part of its path is a file, not a folder</source>
        <translation>ein Teil seines Pfads ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>another program changed it while it was being read. Try again</source>
        <translation>ein anderes Programm hat sie während des Lesens geändert. Versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a folder, a pipe or a device, not a file, so it was not read</source>
        <translation>es ist ein Ordner, eine Pipe oder ein Gerät, keine Datei, und wurde daher nicht gelesen</translation>
    </message>
    <message>
        <source>it is larger than this program can read</source>
        <translation>sie ist größer, als dieses Programm lesen kann</translation>
    </message>
    <message>
        <source>no space is left on the disk</source>
        <translation>auf dem Datenträger ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>diese Datei oder dieser Ordner existiert nicht</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Connected, but the model can’t use tools</source>
        <translation>Verbunden, aber das Modell kann keine Werkzeuge nutzen</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@. No tools, no other data from your books.</source>
        <translation>Nur die Zahlen und der Zeitraum dieses Berichts, an %@ gesendet. Keine Werkzeuge, keine weiteren Daten aus Ihrer Buchhaltung.</translation>
    </message>
    <message numerus="yes">
        <source>Connected · tools work · %ld models found</source>
        <translation>
            <numerusform>Verbunden · Werkzeuge funktionieren · %ld Modell gefunden</numerusform>
            <numerusform>Verbunden · Werkzeuge funktionieren · %ld Modelle gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>turn on its lock</source>
        <translation>seine Sperre einschalten</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · filed</source>
        <translation>Steuerfrist · %@ · eingereicht</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · paid</source>
        <translation>Steuerfrist · %@ · bezahlt</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · part paid</source>
        <translation>Steuerfrist · %@ · teilweise bezahlt</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · refunded</source>
        <translation>Steuerfrist · %@ · erstattet</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Your forecast with “%@” applied, for the next 12 months.</source>
        <translation>Ihre Prognose mit „%@“, für die nächsten 12 Monate.</translation>
    </message>
    <message>
        <source>Enter an exchange rate above zero.</source>
        <translation>Geben Sie einen Wechselkurs über null ein.</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are balance or total lines and will be skipped: %@</source>
        <translation>
            <numerusform>%ld Zeile ist eine Saldo- oder Summenzeile und wird übersprungen: %@</numerusform>
            <numerusform>%ld Zeilen sind Saldo- oder Summenzeilen und werden übersprungen: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are not booked yet and will be skipped: %@</source>
        <translation>
            <numerusform>%ld Zeile ist noch nicht gebucht und wird übersprungen: %@</numerusform>
            <numerusform>%ld Zeilen sind noch nicht gebucht und werden übersprungen: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have an amount of 0.00 and will be skipped: %@</source>
        <translation>
            <numerusform>%ld Zeile hat einen Betrag von 0,00 und wird übersprungen: %@</numerusform>
            <numerusform>%ld Zeilen haben einen Betrag von 0,00 und werden übersprungen: %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Bag</source>
        <translation>Tasche</translation>
    </message>
    <message>
        <source>Briefcase</source>
        <translation>Aktentasche</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Cup and saucer</source>
        <translation>Tasse mit Untertasse</translation>
    </message>
    <message>
        <source>Delivery truck</source>
        <translation>Lieferwagen</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globus</translation>
    </message>
    <message>
        <source>Graduation cap</source>
        <translation>Doktorhut</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Lightning bolt</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Music note</source>
        <translation>Musiknote</translation>
    </message>
    <message>
        <source>Paint palette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Paper plane</source>
        <translation>Papierflieger</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Schere</translation>
    </message>
    <message>
        <source>Shop front</source>
        <translation>Ladenfront</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Stethoscope</source>
        <translation>Stethoskop</translation>
    </message>
    <message>
        <source>When the description contains</source>
        <translation>Wenn die Beschreibung enthält</translation>
    </message>
    <message>
        <source>Wrench</source>
        <translation>Schraubenschlüssel</translation>
    </message>
    <message>
        <source>Year: %@</source>
        <translation>Jahr: %@</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Wird nicht importiert</translation>
    </message>
    <message>
        <source>The statement through %@ is already reconciled. Start a statement that ends after it, or reopen that one.</source>
        <translation>Der Kontoauszug bis %@ ist bereits abgestimmt. Beginnen Sie einen Auszug, der danach endet, oder öffnen Sie diesen wieder.</translation>
    </message>
    <message>
        <source>Changed the reconciliation of %@ to %@</source>
        <translation>Abstimmung von %@ zum %@ geändert</translation>
    </message>
    <message>
        <source>Changed the tax return for %@</source>
        <translation>Steuererklärung für %@ geändert</translation>
    </message>
    <message>
        <source>Filed the tax return for %@</source>
        <translation>Steuererklärung für %@ eingereicht</translation>
    </message>
    <message>
        <source>Finished on</source>
        <translation>Abgeschlossen am</translation>
    </message>
    <message>
        <source>Reconciled %@ to %@</source>
        <translation>%@ zum %@ abgestimmt</translation>
    </message>
    <message>
        <source>Removed the filing of the tax return for %@</source>
        <translation>Einreichung der Steuererklärung für %@ entfernt</translation>
    </message>
    <message>
        <source>Removed the reconciliation of %@ to %@</source>
        <translation>Abstimmung von %@ zum %@ entfernt</translation>
    </message>
    <message>
        <source>Reopened the reconciliation of %@ to %@</source>
        <translation>Abstimmung von %@ zum %@ wieder geöffnet</translation>
    </message>
    <message>
        <source>Started reconciling %@ to %@</source>
        <translation>Abstimmung von %@ zum %@ begonnen</translation>
    </message>
    <message>
        <source>Statement date</source>
        <translation>Auszugsdatum</translation>
    </message>
    <message>
        <source>Ticked lines</source>
        <translation>Abgehakte Zeilen</translation>
    </message>
    <message>
        <source>Ticked lines in the reconciliation of %@ to %@</source>
        <translation>Zeilen in der Abstimmung von %@ zum %@ abgehakt</translation>
    </message>
    <message>
        <source>Unticked lines in the reconciliation of %@ to %@</source>
        <translation>Häkchen in der Abstimmung von %@ zum %@ entfernt</translation>
    </message>
    <message>
        <source>a bank account</source>
        <translation>ein Bankkonto</translation>
    </message>
    <message numerus="yes">
        <source>Imported %ld entries from %@</source>
        <translation>
            <numerusform>%ld Buchung aus %@ importiert</numerusform>
            <numerusform>%ld Buchungen aus %@ importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>A secure connection couldn’t be made: the service’s certificate isn’t trusted on this computer, or something on the network is in the way.</source>
        <translation>Es konnte keine sichere Verbindung hergestellt werden: Das Zertifikat des Dienstes ist auf diesem Computer nicht vertrauenswürdig, oder etwas im Netzwerk steht im Weg.</translation>
    </message>
    <message>
        <source>That address isn’t valid. It should start with https:// (or http:// on this computer).</source>
        <translation>Diese Adresse ist ungültig. Sie sollte mit https:// beginnen (oder mit http:// auf diesem Computer).</translation>
    </message>
    <message>
        <source>The connection broke off before the service answered. Check this computer’s internet connection, then try again.</source>
        <translation>Die Verbindung brach ab, bevor der Dienst antwortete. Prüfen Sie die Internetverbindung dieses Computers und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%@ ’%@ [a quarter and its year’s last two digits]</source>
        <translation>%@ ’%@</translation>
    </message>
    <message>
        <source>%@ ’%@ [a month and its year’s last two digits]</source>
        <translation>%@ ’%@</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>Wachstum</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>A&amp;rbeitsbereich</translation>
    </message>
    <message>
        <source>&amp;Agent</source>
        <translation>A&amp;gent</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>%@ can connect this time. Ask it to try again.</source>
        <translation>%@ kann sich dieses Mal verbinden. Bitten Sie es, es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Allow this connection</source>
        <translation>Diese Verbindung erlauben</translation>
    </message>
    <message>
        <source>Can’t be recognised</source>
        <translation>Nicht erkennbar</translation>
    </message>
    <message>
        <source>Kelvo can’t tell which program this is, so it can’t remember your answer. Allow it only if you just started it yourself.</source>
        <translation>Kelvo kann nicht erkennen, welches Programm das ist, und sich Ihre Antwort daher nicht merken. Erlauben Sie es nur, wenn Sie es gerade selbst gestartet haben.</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>Ausgeführt von</translation>
    </message>
    <message>
        <source>This program changed since you allowed it. Allow it only if you just updated it.</source>
        <translation>Dieses Programm hat sich geändert, seit Sie es erlaubt haben. Erlauben Sie es nur, wenn Sie es gerade aktualisiert haben.</translation>
    </message>
    <message>
        <source>Return %@ to draft?</source>
        <translation>%@ wieder zum Entwurf machen?</translation>
    </message>
    <message>
        <source>Undoing makes it a draft again, so it no longer counts in the books. To keep a trace, void it instead.</source>
        <translation>Rückgängig machen macht sie wieder zum Entwurf, sodass sie in der Buchhaltung nicht mehr zählt. Um eine Spur zu behalten, stornieren Sie sie stattdessen.</translation>
    </message>
    <message>
        <source>Return to draft</source>
        <translation>Zum Entwurf machen</translation>
    </message>
    <message>
        <source>Issued credit note %@ on %@</source>
        <translation>Gutschrift %@ zu %@ gestellt</translation>
    </message>
    <message>
        <source>Issued credit note %@</source>
        <translation>Gutschrift %@ gestellt</translation>
    </message>
    <message>
        <source>Finished on %@</source>
        <translation>Abgeschlossen am %@</translation>
    </message>
    <message>
        <source>Already held</source>
        <translation>Bereits gehalten</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Aktiensplit</translation>
    </message>
    <message>
        <source>Revaluation</source>
        <translation>Neubewertung</translation>
    </message>
    <message>
        <source>Pick an end date after %@</source>
        <translation>Wählen Sie ein Enddatum nach dem %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld ticked by you</source>
        <translation>
            <numerusform>%ld von Ihnen abgehakt</numerusform>
            <numerusform>%ld von Ihnen abgehakt</numerusform>
        </translation>
    </message>
    <message>
        <source>Scale: %@</source>
        <translation>Skala: %@</translation>
    </message>
    <message>
        <source>Your answer holds for this connection only. Kelvo asks again the next time this program connects.</source>
        <translation>Ihre Antwort gilt nur für diese Verbindung. Kelvo fragt erneut, wenn sich dieses Programm das nächste Mal verbindet.</translation>
    </message>
    <message>
        <source>Another line asks for a rule for “%@” with %@. Only this one is saved.</source>
        <translation>Eine andere Zeile möchte eine Regel für „%@“ mit %@. Nur diese hier wird gesichert.</translation>
    </message>
    <message>
        <source>Include [statement line]</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>The rule for “%@” is saved from another line, with %@. Tick this one to save it instead.</source>
        <translation>Die Regel für „%@“ wird aus einer anderen Zeile gesichert, mit %@. Haken Sie diese an, um stattdessen sie zu sichern.</translation>
    </message>
    <message>
        <source>Your rules already have “%@”, with %@. It stays as it is.</source>
        <translation>Ihre Regeln enthalten „%@“ schon, mit %@. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>%@ stopped answering at %@ before it replied. Check that it’s still running, then try again.</source>
        <translation>%1$@ hat unter %2$@ nicht mehr geantwortet. Prüfen Sie, ob es noch läuft, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Nothing answers at %@. Check that %@ is running and its server is started, then try again.</source>
        <translation>Unter %1$@ antwortet nichts. Prüfen Sie, ob %2$@ läuft und sein Server gestartet ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it no longer holds books.</source>
        <translation>Ein anderes Programm hat „%@“ geändert, und die Datei enthält keine Bücher mehr.</translation>
    </message>
    <message>
        <source>Another program keeps changing “%@”. Try again in a moment.</source>
        <translation>Ein anderes Programm ändert „%@“ ständig. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”.</source>
        <translation>Ein anderes Programm hat andere Bücher in „%@“ abgelegt.</translation>
    </message>
    <message>
        <source>Recorded a payment on the tax return for %@</source>
        <translation>Zahlung zur Steuererklärung für %@ erfasst</translation>
    </message>
    <message>
        <source>Recorded a refund on the tax return for %@</source>
        <translation>Erstattung zur Steuererklärung für %@ erfasst</translation>
    </message>
    <message>
        <source>Reconciliation of %@ to %@</source>
        <translation>Abstimmung von %@ zum %@</translation>
    </message>
    <message>
        <source>the reconciliation of %@ to %@</source>
        <translation>die Abstimmung von %@ zum %@</translation>
    </message>
    <message>
        <source>Tax return for %@</source>
        <translation>Steuererklärung für %@</translation>
    </message>
    <message>
        <source>the tax return for %@</source>
        <translation>die Steuererklärung für %@</translation>
    </message>
    <message>
        <source>Budget for %@</source>
        <translation>Budget für %@</translation>
    </message>
    <message>
        <source>%@ credited of %@</source>
        <translation>%@ von %@ gutgeschrieben</translation>
    </message>
    <message>
        <source>%@ received and %@ credited of %@</source>
        <translation>Von %3$@: %1$@ erhalten und %2$@ gutgeschrieben</translation>
    </message>
    <message>
        <source>%@ paid and %@ credited of %@</source>
        <translation>Von %3$@: %1$@ bezahlt und %2$@ gutgeschrieben</translation>
    </message>
    <message>
        <source>Part credited</source>
        <translation>Teilweise gutgeschrieben</translation>
    </message>
    <message>
        <source>Months: %@</source>
        <translation>Monate: %@</translation>
    </message>
    <message>
        <source>current step</source>
        <translation>aktueller Schritt</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>steht noch aus</translation>
    </message>
    <message>
        <source>next</source>
        <translation>als Nächstes</translation>
    </message>
    <message>
        <source>Paid %@ [money in]</source>
        <translation>Bezahlt %@</translation>
    </message>
    <message>
        <source>Paid [invoices tab]</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Paid [money in]</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Paid in full [money in]</source>
        <translation>Vollständig bezahlt</translation>
    </message>
    <message>
        <source>Paid in full on %@ [money in]</source>
        <translation>Am %@ vollständig bezahlt</translation>
    </message>
    <message>
        <source>Paid last 30 days [money in]</source>
        <translation>Eingegangen in den letzten 30 Tagen</translation>
    </message>
    <message>
        <source>Part paid [money in]</source>
        <translation>Teilweise bezahlt</translation>
    </message>
    <message>
        <source>Record payment [money in]</source>
        <translation>Zahlungseingang erfassen</translation>
    </message>
    <message>
        <source>Record payment… [money in]</source>
        <translation>Zahlungseingang erfassen…</translation>
    </message>
    <message>
        <source>Recorded a payment on %@ [money in]</source>
        <translation>Zahlungseingang zu %@ erfasst</translation>
    </message>
    <message>
        <source>Sales [holdings sold]</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>Sales tax [tax style]</source>
        <translation>Verkaufssteuer (US-Stil)</translation>
    </message>
    <message>
        <source>Unpaid [invoices tab]</source>
        <translation>Unbezahlt</translation>
    </message>
    <message>
        <source>Left after this payment [money in]</source>
        <translation>Offen nach diesem Zahlungseingang</translation>
    </message>
    <message>
        <source>Marks %@ paid [money in]</source>
        <translation>Markiert %@ als bezahlt</translation>
    </message>
    <message>
        <source>No payments yet [money in]</source>
        <translation>Noch keine Zahlungseingänge</translation>
    </message>
    <message>
        <source>Payments [money in]</source>
        <translation>Zahlungseingänge</translation>
    </message>
    <message>
        <source>Payments and credits [money in]</source>
        <translation>Zahlungseingänge und Gutschriften</translation>
    </message>
    <message>
        <source>This payment [money in]</source>
        <translation>Dieser Zahlungseingang</translation>
    </message>
    <message>
        <source>paid in full [money in]</source>
        <translation>vollständig bezahlt</translation>
    </message>
    <message>
        <source>Input price · %@</source>
        <translation>Eingabepreis · %@</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Modellname</translation>
    </message>
    <message>
        <source>Output price · %@</source>
        <translation>Ausgabepreis · %@</translation>
    </message>
    <message>
        <source>Investment income</source>
        <translation>Kapitalerträge</translation>
    </message>
    <message>
        <source>Opening balance equity</source>
        <translation>Eröffnungsbilanzkonto</translation>
    </message>
    <message>
        <source>Realized gains and losses</source>
        <translation>Realisierte Gewinne und Verluste</translation>
    </message>
    <message>
        <source>Tax withheld on investment income</source>
        <translation>Einbehaltene Kapitalertragsteuer</translation>
    </message>
    <message>
        <source>Unrealized gains and losses</source>
        <translation>Nicht realisierte Gewinne und Verluste</translation>
    </message>
    <message>
        <source>Value [worth]</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>These books can only be read here: Kelvo can’t save in their folder. To change them, export a copy to a folder you can write to and open the copy.</source>
        <translation>Diese Bücher können hier nur gelesen werden: Kelvo kann in ihrem Ordner nicht speichern. Um sie zu ändern, exportieren Sie eine Kopie in einen Ordner mit Schreibrechten und öffnen Sie die Kopie.</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Anpassungen</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Attached file</source>
        <translation>Angehängte Datei</translation>
    </message>
    <message>
        <source>Attached to</source>
        <translation>Angehängt an</translation>
    </message>
    <message>
        <source>Bill numbers</source>
        <translation>Nummern der Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Closing screen shown</source>
        <translation>Abschlussseite gezeigt</translation>
    </message>
    <message>
        <source>Converted to</source>
        <translation>Umgewandelt in</translation>
    </message>
    <message>
        <source>Count from the start</source>
        <translation>Ab dem Startwert zählen</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Frist</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Erledigt von</translation>
    </message>
    <message>
        <source>Drafted by</source>
        <translation>Entworfen von</translation>
    </message>
    <message>
        <source>Drafted on</source>
        <translation>Entworfen am</translation>
    </message>
    <message>
        <source>Entry numbers</source>
        <translation>Buchungsnummern</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Wechselkurs</translation>
    </message>
    <message>
        <source>Files handed over</source>
        <translation>Übergebene Dateien</translation>
    </message>
    <message>
        <source>Filing schedule</source>
        <translation>Abgabeturnus</translation>
    </message>
    <message>
        <source>Income tax paid</source>
        <translation>Gezahlte Einkommensteuer</translation>
    </message>
    <message>
        <source>Income type</source>
        <translation>Ertragsart</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Investment income account</source>
        <translation>Konto für Kapitalerträge</translation>
    </message>
    <message>
        <source>Invoice numbers</source>
        <translation>Rechnungsnummern</translation>
    </message>
    <message>
        <source>Linked to an entry</source>
        <translation>Mit einer Buchung verknüpft</translation>
    </message>
    <message>
        <source>Made through</source>
        <translation>Erstellt bis</translation>
    </message>
    <message>
        <source>Marked done</source>
        <translation>Als erledigt markiert</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Anzahl der Wiederholungen</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>Vorbereitet von</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Kurse</translation>
    </message>
    <message>
        <source>Quote status</source>
        <translation>Angebotsstatus</translation>
    </message>
    <message>
        <source>Realized gains account</source>
        <translation>Konto für realisierte Gewinne/Verluste</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Setup checklist</source>
        <translation>Einrichtungs-Checkliste</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Start again each year from</source>
        <translation>Jährlich neu beginnen ab</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Statement file</source>
        <translation>Auszugsdatei</translation>
    </message>
    <message>
        <source>Tax account</source>
        <translation>Steuerkonto</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Times used</source>
        <translation>Wie oft verwendet</translation>
    </message>
    <message>
        <source>Unmatched statement lines</source>
        <translation>Nicht zugeordnete Auszugszeilen</translation>
    </message>
    <message>
        <source>Unrealized gains account</source>
        <translation>Konto für nicht realisierte Gewinne/Verluste</translation>
    </message>
    <message>
        <source>Value at the start</source>
        <translation>Wert zu Beginn</translation>
    </message>
    <message>
        <source>Value changes</source>
        <translation>Wertänderungen</translation>
    </message>
    <message>
        <source>Withheld tax account</source>
        <translation>Konto für einbehaltene Steuer</translation>
    </message>
    <message>
        <source>Bought %@ · %@</source>
        <translation>Kauf von %@ · %@</translation>
    </message>
    <message>
        <source>Changed a trade of %@</source>
        <translation>Transaktion von %@ geändert</translation>
    </message>
    <message>
        <source>Recorded %@ held at the start · %@</source>
        <translation>Anfangsbestand von %@ erfasst · %@</translation>
    </message>
    <message>
        <source>Recorded %@ in the reconciliation of %@ to %@</source>
        <translation>%@ in der Abstimmung von %@ zum %@ erfasst</translation>
    </message>
    <message>
        <source>Recorded a fee on %@</source>
        <translation>Gebühr für %@ erfasst</translation>
    </message>
    <message>
        <source>Recorded a split of %@</source>
        <translation>Aktiensplit von %@ erfasst</translation>
    </message>
    <message>
        <source>Recorded income from %@</source>
        <translation>Ertrag aus %@ erfasst</translation>
    </message>
    <message>
        <source>Removed a trade of %@</source>
        <translation>Transaktion von %@ entfernt</translation>
    </message>
    <message>
        <source>Sold %@ · %@</source>
        <translation>Verkauf von %@ · %@</translation>
    </message>
    <message>
        <source>a holding</source>
        <translation>eine Position</translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from recurring items</source>
        <translation>
            <numerusform>%ld aus wiederkehrenden Posten erstellt</numerusform>
            <numerusform>%ld aus wiederkehrenden Posten erstellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from the recurring item “%@”</source>
        <translation>
            <numerusform>%ld aus dem wiederkehrenden Posten „%@“ erstellt</numerusform>
            <numerusform>%ld aus dem wiederkehrenden Posten „%@“ erstellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries in the reconciliation of %@ to %@</source>
        <translation>
            <numerusform>%ld Buchung in der Abstimmung von %@ zum %@ erfasst</numerusform>
            <numerusform>%ld Buchungen in der Abstimmung von %@ zum %@ erfasst</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ %@ per %@</source>
        <translation>%@ %@ je %@</translation>
    </message>
    <message>
        <source>From [month]</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Into [import]</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Total %@ [group]</source>
        <translation>Summe %@</translation>
    </message>
    <message>
        <source>Change [difference]</source>
        <translation>Veränderung</translation>
    </message>
    <message>
        <source>Redid: %@</source>
        <translation>Wiederholt: %@</translation>
    </message>
    <message>
        <source>Other expenses [account group]</source>
        <translation>Zinsen und ähnliche Aufwendungen, Steuern</translation>
    </message>
    <message>
        <source>Other income [account group]</source>
        <translation>Sonstige Erträge</translation>
    </message>
    <message>
        <source>Added %@ [revaluation]</source>
        <translation>%@ hinzugefügt</translation>
    </message>
    <message>
        <source>Changed %@ [accounts used by invoices and bills]</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>Changed %@ [business details]</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>Changed %@ [closing date]</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>Changed %@ [exchange rates]</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>Changed %@ [investment settings]</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>Changed %@ [numbering]</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>Changed %@ [revaluation]</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>Changed %@ [setup checklist]</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>Changed %@ [statement layouts]</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>Changed %@ [tax settings]</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>Changed %@ [trade file layouts]</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>Changed %@ [workspace name]</source>
        <translation>%@ geändert</translation>
    </message>
    <message>
        <source>Removed %@ [revaluation]</source>
        <translation>%@ entfernt</translation>
    </message>
    <message>
        <source>Undone [a change]</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>%@ owed [a tax]</source>
        <translation>%@ zu zahlen</translation>
    </message>
    <message>
        <source>%@ statement</source>
        <translation>Kontoauszug von %@</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: Kelvo may not write in its folder (a read-only disk or share, or a folder without write permission), so changes to these books can’t be saved. To change them, copy the file to a folder you can write to and open the copy.</source>
        <translation>Die Buchhaltungsdatei „%@“ kann hier nur gelesen werden: Kelvo darf in ihrem Ordner nicht schreiben (ein schreibgeschütztes Laufwerk oder eine schreibgeschützte Freigabe oder ein Ordner ohne Schreibrechte), daher können Änderungen an diesen Büchern nicht gespeichert werden. Um sie zu ändern, kopieren Sie die Datei in einen Ordner mit Schreibrechten und öffnen Sie die Kopie.</translation>
    </message>
    <message>
        <source>The books file “%@” is in use by another program. Nothing was read or written; try again in a moment.</source>
        <translation>Die Buchhaltungsdatei „%@“ wird von einem anderen Programm verwendet. Es wurde nichts gelesen oder geschrieben; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The books file “%@” was changed by another program since Kelvo last read it. Your edits were not saved over those changes; open the file again to see them.</source>
        <translation>Die Buchhaltungsdatei „%@“ wurde von einem anderen Programm geändert, seit Kelvo sie zuletzt gelesen hat. Ihre Änderungen wurden nicht über diese Änderungen gespeichert; öffnen Sie die Datei erneut, um sie zu sehen.</translation>
    </message>
    <message>
        <source>These books can only be read here</source>
        <translation>Diese Bücher können hier nur gelesen werden</translation>
    </message>
    <message>
        <source>These books were saved by a newer version of Kelvo. Update Kelvo to open them; nothing in the file was changed.</source>
        <translation>Diese Bücher wurden mit einer neueren Version von Kelvo gespeichert. Aktualisieren Sie Kelvo, um sie zu öffnen; an der Datei wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Income [investment income]</source>
        <translation>Kapitalerträge</translation>
    </message>
    <message>
        <source>Total income [investment income]</source>
        <translation>Summe Kapitalerträge</translation>
    </message>
    <message>
        <source>A quantity such as %@ could be decimals or thousands, and no other number in the file shows which: those rows are left out.</source>
        <translation>Eine Menge wie %@ kann Dezimalstellen oder Tausender bedeuten, und keine andere Zahl der Datei zeigt, was gemeint ist: Diese Zeilen bleiben außen vor.</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: the file is marked read-only, so changes to these books can’t be saved. To change them, allow writing to the file, or copy it to a folder you can write to and open the copy.</source>
        <translation>Die Buchhaltungsdatei „%@“ kann hier nur gelesen werden: Die Datei ist schreibgeschützt, daher können Änderungen an diesen Büchern nicht gespeichert werden. Um sie zu ändern, erlauben Sie das Schreiben in die Datei oder kopieren Sie sie in einen Ordner mit Schreibrechten und öffnen Sie die Kopie.</translation>
    </message>
    <message>
        <source>These books can only be read here: their file is marked read-only, so Kelvo can’t save it. To change them, export a copy and open the copy.</source>
        <translation>Diese Bücher können hier nur gelesen werden: Ihre Datei ist schreibgeschützt, daher kann Kelvo sie nicht speichern. Um sie zu ändern, exportieren Sie eine Kopie und öffnen Sie die Kopie.</translation>
    </message>
    <message>
        <source>Kelvo’s own settings, kept on this computer. Books have settings of their own, shown once they are open.</source>
        <translation>Die Einstellungen von Kelvo selbst, auf diesem Computer gespeichert. Bücher haben eigene Einstellungen, die erscheinen, sobald sie geöffnet sind.</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Couldn’t open a mail program</source>
        <translation>Kein E-Mail-Programm konnte geöffnet werden</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use, with this text:</source>
        <translation>Auf diesem Computer öffnet kein Programm E-Mail-Links. Schreiben Sie an %@ aus dem E-Mail-Programm, das Sie verwenden, mit diesem Text:</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use.</source>
        <translation>Auf diesem Computer öffnet kein Programm E-Mail-Links. Schreiben Sie an %@ aus dem E-Mail-Programm, das Sie verwenden.</translation>
    </message>
    <message>
        <source>Issued as %@: %@ was taken meanwhile.</source>
        <translation>Ausgestellt als %@: %@ wurde zwischenzeitlich vergeben.</translation>
    </message>
    <message numerus="yes">
        <source>%ld open [money in]</source>
        <translation>
            <numerusform>%ld offen</numerusform>
            <numerusform>%ld offen</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ at %@ [price]</source>
        <translation>%@ zu %@</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alle kopieren</translation>
    </message>
    <message>
        <source>Only voided entries match “%@” on any date. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>Zu „%@“ passen an allen Daten nur stornierte Buchungen. Sie bleiben durchgestrichen sichtbar und zählen in keiner Summe und keinem Saldo.</translation>
    </message>
    <message numerus="yes">
        <source>No program on this computer opens email links. Write these %ld emails from the mail program you use; “Copy all” gives each address with its text:</source>
        <translation>
            <numerusform>Auf diesem Computer öffnet kein Programm E-Mail-Links. Schreiben Sie diese E-Mail aus dem E-Mail-Programm, das Sie verwenden; „Alle kopieren“ gibt ihre Adresse mit ihrem Text:</numerusform>
            <numerusform>Auf diesem Computer öffnet kein Programm E-Mail-Links. Schreiben Sie diese %ld E-Mails aus dem E-Mail-Programm, das Sie verwenden; „Alle kopieren“ gibt jede Adresse mit ihrem Text:</numerusform>
        </translation>
    </message>
    <message>
        <source>Open or start books first</source>
        <translation>Öffnen oder legen Sie zuerst Bücher an</translation>
    </message>
    <message numerus="yes">
        <source>%1$ld voided entries match “%2$@”. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>1 stornierte Buchung passt zu „%2$@“. Sie zählt in keinem Saldo und bleibt durchgestrichen unter Buchungen sichtbar (Stornierte zeigen).</numerusform>
            <numerusform>%1$ld stornierte Buchungen passen zu „%2$@“. Sie zählen in keinem Saldo und bleiben durchgestrichen unter Buchungen sichtbar (Stornierte zeigen).</numerusform>
        </translation>
    </message>
    <message>
        <source>Liabilities + equity</source>
        <translation>Fremdkapital + Eigenkapital</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) reached %@ without a return, so it settled the oldest refund due on that account: %@ · %@.</source>
        <translation>%@ · %@ · %@ (%@) ging ohne Steuererklärung auf %@ ein und hat daher die älteste fällige Erstattung dieses Kontos beglichen: %@ · %@.</translation>
    </message>
    <message>
        <source>It’s in History, refunded.</source>
        <translation>Sie steht jetzt erstattet im Verlauf.</translation>
    </message>
    <message>
        <source>It’s part refunded now.</source>
        <translation>Sie ist jetzt teilweise erstattet.</translation>
    </message>
    <message>
        <source>This refund reached %@ without a return, so Kelvo applied it to the oldest refund due on that account.</source>
        <translation>Diese Erstattung ging ohne Erklärung auf %@ ein, daher hat Kelvo sie der ältesten fälligen Erstattung dieses Kontos zugeordnet.</translation>
    </message>
    <message>
        <source>Paid out as %@</source>
        <translation>Abgebucht als %@</translation>
    </message>
    <message>
        <source>Received as %@</source>
        <translation>Eingegangen als %@</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Exported “%@”</source>
        <translation>„%@“ exportiert</translation>
    </message>
    <message>
        <source>A line’s discount must be a percentage up to 100% or an amount off the line to save.</source>
        <translation>Zum Sichern muss der Rabatt einer Zeile ein Prozentsatz bis 100 % oder ein Betrag sein, der von der Zeile abgezogen wird.</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ has %1$ld invoices, quotes or repeating invoices. Deleting it would change how they print, so only you can delete it, in Settings → Brands.</source>
        <translation>
            <numerusform>%2$@ wird in einer Rechnung, einem Angebot oder einer wiederkehrenden Rechnung verwendet. Das Löschen würde ändern, wie dieses Dokument gedruckt wird, deshalb können nur Sie selbst die Marke löschen, unter Einstellungen → Marken.</numerusform>
            <numerusform>%2$@ wird in %1$ld Rechnungen, Angeboten oder wiederkehrenden Rechnungen verwendet. Das Löschen würde ändern, wie sie gedruckt werden, deshalb können nur Sie selbst die Marke löschen, unter Einstellungen → Marken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items and no operating cost this month.</source>
        <translation>
            <numerusform>%ld wiederkehrender Posten und kein Betriebsaufwand in diesem Monat.</numerusform>
            <numerusform>%ld wiederkehrende Posten und kein Betriebsaufwand in diesem Monat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items cover %@ of %@’s operating cost.</source>
        <translation>
            <numerusform>%ld wiederkehrender Posten deckt %@ des Betriebsaufwands im %@.</numerusform>
            <numerusform>%ld wiederkehrende Posten decken %@ des Betriebsaufwands im %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Type %@</source>
        <translation>Geben Sie die Zahl als %@ ein</translation>
    </message>
    <message>
        <source>Type %@ or %@</source>
        <translation>Geben Sie %@ oder %@ ein</translation>
    </message>
    <message>
        <source>since %@ [a month]</source>
        <translation>seit %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries [transactions]</source>
        <translation>
            <numerusform>%2$ld von %1$ld Buchung</numerusform>
            <numerusform>%2$ld von %1$ld Buchungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries [transactions]</source>
        <translation>
            <numerusform>%ld Buchung</numerusform>
            <numerusform>%ld Buchungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries [transactions]</source>
        <translation>
            <numerusform>%ld stornierte Buchung</numerusform>
            <numerusform>%ld stornierte Buchungen</numerusform>
        </translation>
    </message>
    <message>
        <source>A later change to these records also changed %@. Undo that change first.</source>
        <translation>Eine spätere Änderung dieser Datensätze hat auch %@ geändert. Machen Sie zuerst diese Änderung rückgängig.</translation>
    </message>
    <message>
        <source>After %@ of discounts</source>
        <translation>Nach %@ Rabatt</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@” twice, so one of its values would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Ein anderes Programm hat „%@“ auf dem Datenträger geändert, und die Datei nennt „%@“ jetzt zweimal, sodass einer der Werte verloren ginge. Ihre Änderungen bleiben hier erhalten: Speichern Sie sie mit „Kopie exportieren“ unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@” twice.</source>
        <translation>Ein anderes Programm hat „%@“ geändert, und die Datei nennt „%@“ jetzt zweimal.</translation>
    </message>
    <message>
        <source>%@ owed [a tax amount]</source>
        <translation>%@ zu zahlen</translation>
    </message>
    <message>
        <source>Credit [the total of a credit note]</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>TT.MM.JJJJ</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>Already in your books as a draft · %@</source>
        <translation>Bereits als Entwurf in Ihren Büchern · %@</translation>
    </message>
    <message>
        <source>%@ is a quote, which never counts in the books, so there is nothing to void.</source>
        <translation>%@ ist ein Angebot und wird nie gebucht, daher gibt es nichts zu stornieren.</translation>
    </message>
    <message>
        <source>%@. Set to Ask first, which counts as Off: a read can’t wait for your approval, so agents read nothing until you choose Allow.</source>
        <translation>%@. Auf „Erst fragen“ gesetzt, was als „Aus“ gilt: Ein Lesezugriff kann nicht auf Ihre Freigabe warten, daher lesen Agenten nichts, bis Sie „Erlauben“ wählen.</translation>
    </message>
    <message>
        <source>Draft credit note</source>
        <translation>Gutschriftsentwurf</translation>
    </message>
    <message>
        <source>Draft vendor credit</source>
        <translation>Entwurf Lieferantengutschrift</translation>
    </message>
    <message>
        <source>No longer in the books</source>
        <translation>Nicht mehr in den Büchern</translation>
    </message>
    <message>
        <source>The draft isn’t issued. Delete it instead.</source>
        <translation>Der Entwurf ist nicht ausgestellt. Löschen Sie ihn stattdessen.</translation>
    </message>
    <message>
        <source>a document no longer in the books</source>
        <translation>ein Beleg, der nicht mehr in den Büchern ist</translation>
    </message>
    <message>
        <source>an entry no longer in the books</source>
        <translation>eine Buchung, die nicht mehr in den Büchern ist</translation>
    </message>
    <message>
        <source>bill from %@</source>
        <translation>Eingangsrechnung von %@</translation>
    </message>
    <message>
        <source>credit note</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>credit note for %@</source>
        <translation>Gutschrift für %@</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>invoice for %@</source>
        <translation>Rechnung für %@</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>quote for %@</source>
        <translation>Angebot für %@</translation>
    </message>
    <message>
        <source>vendor credit</source>
        <translation>Lieferantengutschrift</translation>
    </message>
    <message>
        <source>vendor credit from %@</source>
        <translation>Lieferantengutschrift von %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows can’t be read as trades and are left out: rows %@.</source>
        <translation>
            <numerusform>%ld Zeile lässt sich nicht als Transaktion lesen und bleibt außen vor: Zeile %@.</numerusform>
            <numerusform>%ld Zeilen lassen sich nicht als Transaktionen lesen und bleiben außen vor: Zeilen %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@”, a key written in other letter case or with hidden marks, so its value would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Ein anderes Programm hat „%@“ auf dem Datenträger geändert, und die Datei nennt jetzt „%@“, einen Schlüssel in anderer Groß- und Kleinschreibung oder mit verborgenen Zeichen, sodass sein Wert verloren ginge. Ihre Änderungen bleiben hier erhalten: Speichern Sie sie mit „Kopie exportieren“ unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@”, a key written in other letter case or with hidden marks.</source>
        <translation>Ein anderes Programm hat „%@“ geändert, und die Datei nennt jetzt „%@“, einen Schlüssel in anderer Groß- und Kleinschreibung oder mit verborgenen Zeichen.</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <translation>Geben Sie eine ganze Zahl ein</translation>
    </message>
</context>
</TS>
