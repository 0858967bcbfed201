<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Igual a este computador</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Nada está respondendo em %@. Verifique o endereço.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Nada está respondendo em %@. Inicie primeiro o Ollama ou o LM Studio.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 está associado a uma reconciliação bancária concluída. Reabra primeiro essa reconciliação.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Uma linha pode ter um débito ou um crédito, não ambos.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Os valores não podem ser negativos. Use a outra coluna.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Um agente alterou %1 enquanto você editava. A sua versão foi mantida; a alteração do agente está no registo de atividade.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Um lançamento precisa de pelo menos duas linhas.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Outro programa continua a alterar o ficheiro dos livros. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Alterado em dois lugares</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Escolha uma conta bancária ou de cartão para onde importar.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>Não foi possível desfazer</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Os débitos (%1) e os créditos (%2) têm de ser iguais.</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Cada linha precisa de um valor a débito ou a crédito.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>As taxas de câmbio têm de ser maiores que zero.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Escolha uma conta para cada linha.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>Falha ao guardar · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>Os livros estão fechados até %1. Escolha uma data posterior.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>Não existe taxa %1 para %2. Adicione uma em Definições → Moedas e importe novamente.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>“%1” desfeito</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Período anterior</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Próximo período</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Intervalo personalizado…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>desde %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Até é anterior a De. Escolha uma data a partir de %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>O backup falhou</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ faturado na data</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld parcelas do plano de pagamento faturadas nas datas</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>Não foi possível abrir “%@”</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>Não foi possível contactar o servidor de atualizações. Verifique a sua ligação e tente novamente.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>O Kelvo %@ está disponível</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Sair sem guardar?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Ver novidades</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>O ficheiro não foi alterado. A mostrar os livros de exemplo, que não serão guardados.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>ativar o bloqueio do Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>desbloquear os seus livros</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>Não foi possível faturar as parcelas do plano de pagamento</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Todo o período</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Trimestres e anos seguem o seu exercício fiscal (começa em %@) · Ajustes › Exercício fiscal e fechamento</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Em %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Fim do mês anterior</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Fim do mês seguinte</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>Em uma data</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Escolher um fim de mês</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>Em uma data…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Escolher um mês</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Próximo ano</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
</TS>
