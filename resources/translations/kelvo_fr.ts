<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Comme sur cet ordinateur</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Rien ne répond à %@. Vérifiez l’adresse.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Rien ne répond à %@. Démarrez d’abord Ollama ou LM Studio.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Une ligne peut avoir un débit ou un crédit, pas les deux.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Les montants ne peuvent pas être négatifs. Utilisez plutôt l’autre colonne.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Une écriture doit comporter au moins deux lignes.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Un autre programme modifie sans cesse le fichier comptable. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Modifié à deux endroits</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Choisissez un compte bancaire ou de carte où importer.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>Impossible d’annuler</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Chaque ligne doit avoir un montant au débit ou au crédit.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Les taux de change doivent être supérieurs à zéro.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Choisissez un compte pour chaque ligne.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Période précédente</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Période suivante</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Période personnalisée…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>depuis le %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>La date de fin précède la date de début. Choisissez une date à partir du %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ facturé à sa date</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld échéances du plan de paiement facturées à leur date</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>Impossible d’ouvrir « %@ »</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>Impossible de joindre le serveur de mises à jour. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ est disponible</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Quitter sans enregistrer ?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Voir les nouveautés</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>Le fichier n’a pas été modifié. Affichage des comptes d’exemple, qui ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>activer le verrouillage de Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>déverrouiller vos comptes</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>Impossible de facturer les échéances du plan de paiement</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Les trimestres et les années suivent votre exercice (début en %@) · Réglages › Exercice &amp; clôture</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Au %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Fin de mois précédente</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Fin de mois suivante</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>À une date</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Choisir une fin de mois</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>À une date…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Choisir un mois</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ est rapproché dans un rapprochement bancaire terminé. Rouvrez d’abord ce rapprochement.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Un agent a modifié %@ pendant votre saisie. Votre version a été conservée ; la modification de l’agent figure dans le journal d’activité.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Les débits (%@) et les crédits (%@) doivent être égaux.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Les comptes sont clôturés jusqu’au %@. Choisissez une date ultérieure.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>Il n’y a pas de taux %@ pour le %@. Ajoutez-en un dans Réglages → Devises, puis importez à nouveau.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>Échec de l’enregistrement · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>« %@ » annulé</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Comptabilité</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Balance âgée</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analyses</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Factures fournisseurs</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Flux de trésorerie</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Plan comptable</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Grand livre</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Objectifs</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Aperçus</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>Plus-values</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investissements</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Factures</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>Compte de résultat</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>Rapprochement</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Récurrents</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Balance générale</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>La semaine dernière</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Le mois dernier</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Ce trimestre</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Le trimestre dernier</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>L’année dernière</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Depuis le début de l’année</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>12 derniers mois</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>Fin du mois dernier</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>Fin du trimestre dernier</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>Fin de l’année dernière</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>Fin de cette année</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Période personnalisée</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>Comptes clôturés sur toute cette période</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>Rien ne change tant que la période n’est pas valide ; la page garde la dernière période correcte.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Actifs</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Passifs</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Capitaux propres</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>Autres comptes</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>Dans ces comptes</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Courantes</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>Toutes les devises</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Prélever une couleur à l’écran</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récentes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>Aide pour cet écran</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>Masquer la barre latérale</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>Afficher la barre latérale</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>Vous attend : %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Rien ne vous attend</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>Ouvrir le panneau IA (Ctrl+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>Ou saisissez le vôtre dans le champ.</translation>
    </message>
</context>
</TS>
