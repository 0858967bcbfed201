<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Kelvo</name>
    <message>
        <source>Open in the panel</source>
        <translation>Aberto no painel</translation>
    </message>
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
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Uma linha pode ter um débito ou um crédito, não ambos.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Os valores não podem ser negativos. Use a outra coluna.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Um lançamento precisa de pelo menos duas linhas.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Outro programa continua alterando o arquivo dos livros. Tente novamente em instantes.</translation>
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
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Cada linha precisa de um valor a débito ou a crédito.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>As taxas de câmbio precisam ser maiores que zero.</translation>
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
        <translation>Não foi possível acessar o servidor de atualizações. Verifique sua conexão e tente novamente.</translation>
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
        <translation>Sair sem salvar?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Ver novidades</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>O arquivo não foi alterado. Mostrando os livros de exemplo, que não serão salvos.</translation>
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
        <translation>Trimestres e anos seguem o seu exercício fiscal (começa em %@) · Ajustes › Exercício e fechamento</translation>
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
    <message>
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>Outro programa colocou outros livros em “%@”. Suas alterações foram mantidas aqui: salve-as em outro local com Exportar uma cópia.</translation>
    </message>
    <message>
        <source>Another program used the same numbers meanwhile, so yours moved on: %@</source>
        <translation>Outro programa usou os mesmos números entretanto, por isso os seus passaram para os seguintes: %@</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>nome dos livros</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>moeda dos relatórios</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>taxas de câmbio</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>data de fechamento</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>ajustes fiscais</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>perfil da empresa</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>séries de numeração</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>contas de controle</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>ajustes de investimentos</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>lista de configuração</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>ajustes dos agentes</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>ajustes de previsão</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>avaliação da empresa</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>formatos de extratos</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>formatos de arquivos de operações</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>Não foi possível salvar suas alterações</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>Mudar mesmo assim descarta as alterações que não foram salvas. Cancelar mantém estes livros abertos, para você tentar de novo ou exportar uma cópia.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>Mudar mesmo assim</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ está esperando por você</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve</source>
        <translation>
            <numerusform>%ld alteração para aprovar</numerusform>
            <numerusform>%ld alterações para aprovar</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ está esperando por você: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ está esperando por você: %ld alterações</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ propôs uma configuração para %@</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ fez %ld alterações</translation>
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
        <translation>Revisar</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts</source>
        <translation>
            <numerusform>%ld conta</numerusform>
            <numerusform>%ld contas</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>Saldos iniciais · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Saldos iniciais</translation>
    </message>
    <message numerus="yes">
        <source>%ld contacts</source>
        <translation>
            <numerusform>%ld contato</numerusform>
            <numerusform>%ld contatos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld tax codes</source>
        <translation>
            <numerusform>%ld código de imposto</numerusform>
            <numerusform>%ld códigos de imposto</numerusform>
        </translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Perfil da empresa</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message numerus="yes">
        <source>%ld exchange rates</source>
        <translation>
            <numerusform>%ld taxa de câmbio</numerusform>
            <numerusform>%ld taxas de câmbio</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>Não foi possível aprovar a alteração</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>Os livros mudaram desde o pedido; recuse-o e peça de novo.</translation>
    </message>
    <message numerus="yes">
        <source>Approved %ld changes</source>
        <translation>
            <numerusform>%ld alteração aprovada</numerusform>
            <numerusform>%ld alterações aprovadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>Não foi possível aplicar a configuração</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>Configuração de %@ aplicada</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ está pronto como rascunho</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>Não foi possível excluir o rascunho</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>Não foi possível criar a fatura</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>Não foi possível criar os lançamentos recorrentes</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nada a vencer</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>Todos os itens recorrentes estão em dia até %@.</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>Rascunhos para revisar: %ld. Registrados automaticamente: %ld.</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>Faturas criadas: %@.</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>Faturas de fornecedores criadas: %@.</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>Lançamentos criados: %ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>Não foi possível lançar %@</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Livros do Kelvo (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>Não foi possível movê-lo para a Lixeira</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>“%@” movido para a Lixeira</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>Mostrar Lixeira</translation>
    </message>
    <message>
        <source>This computer has no Trash for this user: the data folder is not known.</source>
        <translation>Este computador não tem Lixeira para este usuário: a pasta de dados é desconhecida.</translation>
    </message>
    <message>
        <source>The Trash folder could not be made in “%@”.</source>
        <translation>Não foi possível criar a pasta da Lixeira em “%@”.</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>Não foi possível criar os livros de exemplo</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>Criar espaço de trabalho</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>Não foi possível criar o espaço de trabalho</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>Importar e mesclar</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>Itens adicionados: %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>Já nos seus livros: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>Diferentes da sua cópia (a sua versão foi mantida): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>“%@” importado</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>Não foi possível importar esse arquivo</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>Exportar uma cópia</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>A exportação falhou</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>Excluir o rascunho %@?</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>Você pode desfazer isso em Atividade.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>Desfazer todas as %ld?</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>Cada registro afetado por estas alterações volta ao que era, cada um como uma alteração que você pode refazer.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Desfazer tudo</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ fez esta alteração em %@. Desfazer restaura cada registro como estava, em uma nova alteração que você pode refazer.</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>Registros afetados: %ld.</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>As alterações posteriores aos mesmos registros são substituídas.</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>Desfazer “%@”?</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>Desfazer mesmo assim</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>Desfazer a alteração</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>Remover %@?</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>Desfazer retira-o completamente dos livros. Para manter um registro, anule-o em vez disso.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>Anular em vez disso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ está associado a uma conciliação bancária concluída. Reabra primeiro essa conciliação.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Um agente alterou %@ enquanto você editava. Sua versão foi mantida; a alteração do agente está no registro de atividade.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Os débitos (%@) e os créditos (%@) precisam ser iguais.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Os livros estão fechados até %@. Escolha uma data posterior.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>Não existe taxa %@ para %@. Adicione uma em Ajustes → Moedas e importe novamente.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>Falha ao salvar · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>“%@” desfeito</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Contabilidade</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Análise de vencimentos</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Análises</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>Balanço patrimonial</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>Bancos</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Faturas de fornecedores</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Livros</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Fluxo de caixa</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Plano de contas</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatos</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Razão geral</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Metas</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>Resultado de investimentos</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investimentos</translation>
    </message>
    <message>
        <source>Investments [account group]</source>
        <translation>Investimentos</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faturas</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Lançamentos</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planejador</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>Demonstração do resultado</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>Conciliação</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Recorrentes</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Relatórios</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Impostos</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Balancete</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espaço de trabalho</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semana passada</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mês passado</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Este trimestre</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Trimestre passado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Ano passado</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>No ano até hoje</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>Fim do mês passado</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>Fim do trimestre passado</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>Fim do ano passado</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>Fim deste ano</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Intervalo personalizado</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>Livros fechados durante todo este período</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>Nada muda até o intervalo ser válido; a página mantém o último período válido.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Passivos</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Patrimônio líquido</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Receitas</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Despesas</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>Outras contas</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>Nestes livros</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Comuns</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>Todas as moedas</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>Qualquer cor</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Capturar uma cor da tela</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>Ajuda para esta tela</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>Ocultar a barra lateral</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>Mostrar a barra lateral</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>Precisa de você: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Nada precisa de você</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>Abrir o painel de IA (Ctrl+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>Ou digite o seu no campo.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 está associado a uma conciliação bancária concluída. Reabra primeiro essa conciliação.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Um agente alterou %1 enquanto você editava. Sua versão foi mantida; a alteração do agente está no registro de atividade.</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Os débitos (%1) e os créditos (%2) precisam ser iguais.</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>Falha ao salvar · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>Os livros estão fechados até %1. Escolha uma data posterior.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>Não existe taxa %1 para %2. Adicione uma em Ajustes → Moedas e importe novamente.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>“%1” desfeito</translation>
    </message>
    <message>
        <source>%@ can connect. Ask it to try again.</source>
        <translation>%@ pode se conectar. Peça para tentar novamente.</translation>
    </message>
    <message>
        <source>%@ wants to connect to Kelvo</source>
        <translation>%@ quer se conectar ao Kelvo</translation>
    </message>
    <message>
        <source>%@ wants to create a workspace</source>
        <translation>%@ quer criar um espaço de trabalho</translation>
    </message>
    <message>
        <source>%@ won’t be able to connect</source>
        <translation>%@ não poderá se conectar</translation>
    </message>
    <message>
        <source>%ld px</source>
        <translation>%ld px</translation>
    </message>
    <message>
        <source>A program on this computer is asking to work in your books. Allow it only if you just set it up.</source>
        <translation>Um programa neste computador quer trabalhar nos seus livros. Permita apenas se você acabou de configurá-lo.</translation>
    </message>
    <message>
        <source>A separate set of books, saved as a .kelvo file you choose.</source>
        <translation>Um conjunto de livros separado, salvo como um arquivo .kelvo que você escolher.</translation>
    </message>
    <message>
        <source>AI apps keep working with the access you gave them in AI agents.</source>
        <translation>Os apps de IA continuam trabalhando com o acesso que você deu em Agentes de IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message numerus="yes">
        <source>Also move its %ld backups to the Trash</source>
        <translation>
            <numerusform>Mover também o backup para a Lixeira</numerusform>
            <numerusform>Mover também os %ld backups para a Lixeira</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program already uses this name. Allow this one only if you just set it up.</source>
        <translation>Outro programa já usa este nome. Permita este apenas se você acabou de configurá-lo.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>Perguntar à IA</translation>
    </message>
    <message>
        <source>Ask agent: “%@”</source>
        <translation>Perguntar ao agente: “%@”</translation>
    </message>
    <message>
        <source>Books language</source>
        <translation>Idioma dos livros</translation>
    </message>
    <message>
        <source>Books start</source>
        <translation>Início dos livros</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <source>Buy, sell, income or fee</source>
        <translation>Compra, venda, rendimento ou taxa</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>Pode</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>Alterar em Ajustes → Agentes de IA</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Escolha um logotipo</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Escolher imagem…</translation>
    </message>
    <message>
        <source>Close books</source>
        <translation>Fechar livros</translation>
    </message>
    <message>
        <source>Close the AI panel (Ctrl+J)</source>
        <translation>Fechar o painel de IA (Ctrl+J)</translation>
    </message>
    <message>
        <source>Close the books through %@?</source>
        <translation>Fechar os livros até %@?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Couldn’t close the books</source>
        <translation>Não foi possível fechar os livros</translation>
    </message>
    <message>
        <source>Couldn’t save your answer</source>
        <translation>Não foi possível salvar sua resposta</translation>
    </message>
    <message>
        <source>Create workspace</source>
        <translation>Criar espaço de trabalho</translation>
    </message>
    <message>
        <source>Create workspace…</source>
        <translation>Criar espaço de trabalho…</translation>
    </message>
    <message>
        <source>Created “%@” for %@</source>
        <translation>“%@” criado para %@</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Don’t allow</source>
        <translation>Não permitir</translation>
    </message>
    <message>
        <source>Double-entry accounting that stays on this computer.</source>
        <translation>Contabilidade de partidas dobradas que fica neste computador.</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to reset</source>
        <translation>Arraste para redimensionar · clique duas vezes para redefinir</translation>
    </message>
    <message>
        <source>Fiscal year starts</source>
        <translation>Início do exercício</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Recolhido</translation>
    </message>
    <message>
        <source>Freelancer</source>
        <translation>Autônomo</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>Ocultar %@</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents.</source>
        <translation>Ele é adicionado à sua lista de espaços de trabalho. O agente poderá trabalhar nele com as permissões definidas em Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>Kelvo books</source>
        <translation>Livros do Kelvo</translation>
    </message>
    <message>
        <source>Kelvo is locked</source>
        <translation>O Kelvo está bloqueado</translation>
    </message>
    <message>
        <source>Kind of business</source>
        <translation>Tipo de negócio</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Senha de login</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Mover para a Lixeira…</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>Mover “%@” para a Lixeira?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later.</source>
        <translation>Nomes das contas e códigos de imposto iniciais, e o idioma padrão das faturas. O app mantém o próprio idioma, e você pode renomear tudo depois.</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navegar</translation>
    </message>
    <message>
        <source>New to bookkeeping?</source>
        <translation>Novo em contabilidade?</translation>
    </message>
    <message>
        <source>New workspace</source>
        <translation>Novo espaço de trabalho</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Not saved to disk</source>
        <translation>Não salvo no disco</translation>
    </message>
    <message>
        <source>Not saved · sample</source>
        <translation>Não salvo · exemplo</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Não assinado</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close.</source>
        <translation>Nada nessa data ou antes poderá ser adicionado ou alterado até que você reabra em Ajustes. Meses conciliados e pagos são um bom ponto para fechar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Workspace</source>
        <translation>Abrir espaço de trabalho</translation>
    </message>
    <message>
        <source>Opening %@…</source>
        <translation>Abrindo %@…</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Alíquota (%)</translation>
    </message>
    <message>
        <source>Read “Double-entry in five minutes”</source>
        <translation>Ler “Partidas dobradas em cinco minutos”</translation>
    </message>
    <message>
        <source>Record a %@ trade</source>
        <translation>Registrar uma operação de %@</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Reporting currency</source>
        <translation>Moeda dos relatórios</translation>
    </message>
    <message>
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated the day before the books start. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>Relatórios, orçamentos e metas usam a moeda dos relatórios; as contas podem ter outras. Os saldos iniciais são datados do dia anterior ao início dos livros. Você vai adicionar seu endereço e NIF/CNPJ na lista de configuração.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>Imposto sobre vendas</translation>
    </message>
    <message>
        <source>Sample books</source>
        <translation>Livros de exemplo</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>Salvo como</translation>
    </message>
    <message>
        <source>Saved · %@</source>
        <translation>Salvo · %@</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>Search and commands (Ctrl+K)</source>
        <translation>Busca e comandos (Ctrl+K)</translation>
    </message>
    <message>
        <source>Search, run a command, or ask AI…</source>
        <translation>Busque, execute um comando ou pergunte à IA…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Settings → Privacy &amp; security</source>
        <translation>Ajustes → Privacidade e segurança</translation>
    </message>
    <message>
        <source>Show %@</source>
        <translation>Mostrar %@</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation>Assinado por</translation>
    </message>
    <message>
        <source>Start small</source>
        <translation>Começar pequeno</translation>
    </message>
    <message>
        <source>Start your own</source>
        <translation>Comece os seus</translation>
    </message>
    <message>
        <source>Starter chart</source>
        <translation>Plano de contas inicial</translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>
            <numerusform>Começa com %ld conta e nenhum código de imposto. Altere depois em Plano de contas.</numerusform>
            <numerusform>Começa com %ld contas e nenhum código de imposto. Altere depois em Plano de contas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>
            <numerusform>Começa com %ld conta e os códigos de imposto %@. Altere depois.</numerusform>
            <numerusform>Começa com %ld contas e os códigos de imposto %@. Altere depois.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Trocar de espaço de trabalho</translation>
    </message>
    <message>
        <source>Tax on sales</source>
        <translation>Imposto sobre vendas</translation>
    </message>
    <message>
        <source>That password is wrong. Try again.</source>
        <translation>Essa senha está incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>That record is no longer in the books, so its editor was closed.</source>
        <translation>Esse registro não está mais nos livros, então o editor foi fechado.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet, so the question wasn’t sent.</source>
        <translation>O chat de IA ainda não está disponível nesta versão, então a pergunta não foi enviada.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet.</source>
        <translation>O chat de IA ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces.</source>
        <translation>O arquivo vai para a Lixeira. Você ainda pode restaurá-lo pelo gerenciador de arquivos até esvaziar a Lixeira. Agentes nunca podem excluir espaços de trabalho.</translation>
    </message>
    <message>
        <source>This editor isn’t available in this version yet.</source>
        <translation>Este editor ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>This screen isn’t available in this version yet.</source>
        <translation>Esta tela ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>This version can’t check your password yet, so it can’t unlock.</source>
        <translation>Esta versão ainda não consegue verificar sua senha, então não pode desbloquear.</translation>
    </message>
    <message>
        <source>Type %@ to confirm</source>
        <translation>Digite %@ para confirmar</translation>
    </message>
    <message>
        <source>Type the password you use to log in to this computer.</source>
        <translation>Digite a senha que você usa para entrar neste computador.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>VAT · GST</source>
        <translation>IVA · GST</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>Welcome to Kelvo</source>
        <translation>Boas-vindas ao Kelvo</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in every workspace in your list</source>
        <translation>O que Ajustes → Agentes de IA permite, em todos os espaços de trabalho da sua lista</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>O que Ajustes → Agentes de IA permite, no espaço de trabalho aberto no Kelvo</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>Espaços de trabalho</translation>
    </message>
    <message>
        <source>Your books are stored on this computer only</source>
        <translation>Seus livros ficam guardados só neste computador</translation>
    </message>
    <message>
        <source>You’re asked once for each program. If another program uses the same name, Kelvo asks again.</source>
        <translation>Você é perguntado uma vez por programa. Se outro programa usar o mesmo nome, o Kelvo pergunta de novo.</translation>
    </message>
    <message>
        <source>e.g. Harbor &amp; Pine Studio</source>
        <translation>ex.: Harbor &amp; Pine Studio</translation>
    </message>
    <message>
        <source>“%@” isn’t available in this version yet.</source>
        <translation>“%@” ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transação</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Money account</source>
        <translation>Conta de dinheiro</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renomear grupo</translation>
    </message>
    <message>
        <source>Recurring item</source>
        <translation>Item recorrente</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Tax code</source>
        <translation>Código de imposto</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Registrar pagamento</translation>
    </message>
    <message>
        <source>Record refund</source>
        <translation>Registrar reembolso</translation>
    </message>
    <message>
        <source>Record tax payment</source>
        <translation>Registrar pagamento de imposto</translation>
    </message>
    <message>
        <source>Record tax refund</source>
        <translation>Registrar restituição de imposto</translation>
    </message>
    <message>
        <source>Mark as filed</source>
        <translation>Marcar como entregue</translation>
    </message>
    <message>
        <source>Scenario change</source>
        <translation>Alteração de cenário</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import bank statement</source>
        <translation>Importar extrato bancário</translation>
    </message>
    <message>
        <source>Setup proposal</source>
        <translation>Proposta de configuração</translation>
    </message>
    <message>
        <source>Customer statement</source>
        <translation>Extrato do cliente</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Update prices</source>
        <translation>Atualizar preços</translation>
    </message>
    <message>
        <source>Import trades</source>
        <translation>Importar operações</translation>
    </message>
    <message>
        <source>Void entry</source>
        <translation>Anular lançamento</translation>
    </message>
    <message>
        <source>AI provider</source>
        <translation>Provedor de IA</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>Alterações pendentes</translation>
    </message>
    <message>
        <source>Company value</source>
        <translation>Valor da empresa</translation>
    </message>
    <message>
        <source>Investment settings</source>
        <translation>Ajustes de investimento</translation>
    </message>
    <message>
        <source>Agency, studio, consulting</source>
        <translation>Agência, estúdio, consultoria</translation>
    </message>
    <message>
        <source>Shop, e-commerce, wholesale</source>
        <translation>Loja, e-commerce, atacado</translation>
    </message>
    <message>
        <source>One person, client work</source>
        <translation>Uma pessoa, trabalho para clientes</translation>
    </message>
    <message>
        <source>Only what Kelvo needs to work; add the rest as you go</source>
        <translation>Só o que o Kelvo precisa; adicione o resto aos poucos</translation>
    </message>
    <message>
        <source>No tax</source>
        <translation>Sem imposto</translation>
    </message>
    <message>
        <source>e.g. 8.25</source>
        <translation>ex.: 8,25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>ex.: 11</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>Accounts &amp; contacts</source>
        <translation>Contas e contatos</translation>
    </message>
    <message>
        <source>Invoices &amp; bills</source>
        <translation>Faturas e faturas de fornecedores</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Lançamentos</translation>
    </message>
    <message>
        <source>New transaction</source>
        <translation>Nova transação</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Nova fatura</translation>
    </message>
    <message>
        <source>New bill</source>
        <translation>Nova fatura de fornecedor</translation>
    </message>
    <message>
        <source>New recurring item</source>
        <translation>Novo item recorrente</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>Nova conta</translation>
    </message>
    <message>
        <source>New contact</source>
        <translation>Novo contato</translation>
    </message>
    <message>
        <source>Create due drafts</source>
        <translation>Criar rascunhos devidos</translation>
    </message>
    <message>
        <source>Import bank statement…</source>
        <translation>Importar extrato bancário…</translation>
    </message>
    <message>
        <source>New holding</source>
        <translation>Nova posição</translation>
    </message>
    <message>
        <source>Record trade</source>
        <translation>Registrar operação</translation>
    </message>
    <message>
        <source>Import trades from a broker…</source>
        <translation>Importar operações de uma corretora…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Fazer backup agora</translation>
    </message>
    <message>
        <source>Export a copy…</source>
        <translation>Exportar uma cópia…</translation>
    </message>
    <message>
        <source>Start my books</source>
        <translation>Começar meus livros</translation>
    </message>
    <message>
        <source>Name your business, pick a chart of accounts and your currency. About two minutes.</source>
        <translation>Dê um nome à empresa, escolha um plano de contas e sua moeda. Cerca de dois minutos.</translation>
    </message>
    <message>
        <source>Explore the sample</source>
        <translation>Explorar o exemplo</translation>
    </message>
    <message>
        <source>Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.</source>
        <translation>Kelvo Studio, um estúdio de design com dois anos de livros. Nada do que você fizer lá afeta os seus.</translation>
    </message>
    <message>
        <source>Open a file…</source>
        <translation>Abrir um arquivo…</translation>
    </message>
    <message>
        <source>A .kelvo file from a backup, your accountant, or another computer.</source>
        <translation>Um arquivo .kelvo de um backup, do seu contador ou de outro computador.</translation>
    </message>
    <message>
        <source>New workspace…</source>
        <translation>Novo espaço de trabalho…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Open sample books</source>
        <translation>Abrir livros de exemplo</translation>
    </message>
    <message>
        <source>Business profile…</source>
        <translation>Perfil da empresa…</translation>
    </message>
    <message>
        <source>No results for “%@”</source>
        <translation>Nenhum resultado para “%@”</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message>
        <source>SUGGESTED</source>
        <translation>SUGERIDOS</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Sem grupo</translation>
    </message>
    <message>
        <source>Find or create a group</source>
        <translation>Encontrar ou criar um grupo</translation>
    </message>
    <message>
        <source>Create group “%@”</source>
        <translation>Criar o grupo “%@”</translation>
    </message>
    <message>
        <source>No groups for this type yet. Type a name to create one.</source>
        <translation>Ainda não há grupos para este tipo. Digite um nome para criar um.</translation>
    </message>
    <message>
        <source>Only groups for this account’s type are listed.</source>
        <translation>Só são listados os grupos do tipo desta conta.</translation>
    </message>
    <message>
        <source>Your password couldn’t be checked: %@</source>
        <translation>Não foi possível verificar sua senha: %@</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Desconto</translation>
    </message>
    <message>
        <source>Term %ld of %ld</source>
        <translation>Parcela %ld de %ld</translation>
    </message>
    <message>
        <source>%@ holds %@</source>
        <translation>%@ tem %@</translation>
    </message>
    <message>
        <source>%@ in %@</source>
        <translation>%@ em %@</translation>
    </message>
    <message>
        <source>%@ in %@ [an amount in a month]</source>
        <translation>%@ em %@</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ não está vinculado a nenhuma fatura de fornecedor</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any invoice</source>
        <translation>%@ não está vinculado a nenhuma fatura</translation>
    </message>
    <message>
        <source>%@ statement showed %@ · reconciled</source>
        <translation>O extrato de %@ mostrava %@ · conciliado</translation>
    </message>
    <message>
        <source>%@, so it stays.</source>
        <translation>%@, por isso fica.</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>
            <numerusform>%ld conta corresponde a “%@” no nome, código ou grupo.</numerusform>
            <numerusform>%ld contas correspondem a “%@” no nome, código ou grupo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>%ld arquivadas ocultas</translation>
    </message>
    <message numerus="yes">
        <source>%ld characters</source>
        <translation>
            <numerusform>%ld caractere</numerusform>
            <numerusform>%ld caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries</source>
        <translation>
            <numerusform>%ld lançamento</numerusform>
            <numerusform>%ld lançamentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>
            <numerusform>%ld lançamento a usa, por isso o tipo continua %@.</numerusform>
            <numerusform>%ld lançamentos a usam, por isso o tipo continua %@.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld groups</source>
        <translation>
            <numerusform>%ld grupo</numerusform>
            <numerusform>%ld grupos</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown</source>
        <translation>%ld de %ld mostradas</translation>
    </message>
    <message>
        <source>+ %ld archived</source>
        <translation>+ %ld arquivadas</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>Uma conta bancária, de caixa ou de cartão aparece em Bancos e pode ser conciliada.</translation>
    </message>
    <message>
        <source>Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills.</source>
        <translation>Contas de cinco tipos, agrupadas como a maioria das empresas as apresenta. Renomeie, adicione ou arquive contas à medida que avança; os saldos são preenchidos conforme você registra transações, faturas e faturas de fornecedores.</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Adicionar conta</translation>
    </message>
    <message>
        <source>Add account here</source>
        <translation>Adicionar conta aqui</translation>
    </message>
    <message>
        <source>Add another bank account to free it.</source>
        <translation>Adicione outra conta bancária para liberá-la.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>Archive %@?</source>
        <translation>Arquivar %@?</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arquivada</translation>
    </message>
    <message>
        <source>Archived accounts are searched too when Show archived is on.</source>
        <translation>As contas arquivadas também são pesquisadas quando Mostrar arquivadas está ativo.</translation>
    </message>
    <message>
        <source>Archived accounts are searched too.</source>
        <translation>As contas arquivadas também são pesquisadas.</translation>
    </message>
    <message>
        <source>Archived · hidden from lists and pickers. Nothing new can post here.</source>
        <translation>Arquivada · oculta em listas e seletores. Nada de novo pode ser lançado aqui.</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>Arquivar…</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Assets = Liabilities + Equity + Income − expenses</source>
        <translation>Ativos = Passivos + Patrimônio líquido + Receitas − despesas</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>Os ativos não igualam Passivos + Patrimônio líquido + Receitas − despesas. Um lançamento não está equilibrado.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Bank [kind]</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>Conta bancária</translation>
    </message>
    <message>
        <source>Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.</source>
        <translation>Contas bancárias, de caixa e de cartão são ativos ou passivos: escolha Ativo ou Passivo para marcar uma.</translation>
    </message>
    <message>
        <source>Bills post what you owe suppliers to this account.</source>
        <translation>As faturas de fornecedores lançam nesta conta o que você deve aos fornecedores.</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Cartão</translation>
    </message>
    <message>
        <source>Card [kind]</source>
        <translation>Cartão</translation>
    </message>
    <message>
        <source>Cash [kind]</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Cash account</source>
        <translation>Conta de caixa</translation>
    </message>
    <message>
        <source>Choose another account for this job in its account form first.</source>
        <translation>Primeiro escolha outra conta para esta função no respectivo formulário.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Couldn’t delete the account</source>
        <translation>Não foi possível excluir a conta</translation>
    </message>
    <message>
        <source>Couldn’t remove the group</source>
        <translation>Não foi possível remover o grupo</translation>
    </message>
    <message>
        <source>Couldn’t save the account</source>
        <translation>Não foi possível salvar a conta</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Delete %@?</source>
        <translation>Excluir %@?</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Excluir…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Doesn’t match open bills</source>
        <translation>Não corresponde às faturas de fornecedores em aberto</translation>
    </message>
    <message>
        <source>Doesn’t match open invoices</source>
        <translation>Não corresponde às faturas em aberto</translation>
    </message>
    <message>
        <source>Earlier years</source>
        <translation>Anos anteriores</translation>
    </message>
    <message>
        <source>Earned in %@</source>
        <translation>Recebido em %@</translation>
    </message>
    <message>
        <source>Earned since %@</source>
        <translation>Recebido desde %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years · not posted</source>
        <translation>Resultados de anos anteriores · não lançados</translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation>Editar conta</translation>
    </message>
    <message>
        <source>Exchange gains and losses</source>
        <translation>Ganhos e perdas cambiais</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Despesa</translation>
    </message>
    <message>
        <source>Gains and losses from exchange rates are booked here.</source>
        <translation>Os ganhos e perdas cambiais são lançados aqui.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>Ações do grupo</translation>
    </message>
    <message>
        <source>Hide unused</source>
        <translation>Ocultar sem uso</translation>
    </message>
    <message>
        <source>Income − expenses</source>
        <translation>Receitas − despesas</translation>
    </message>
    <message>
        <source>Invoices post what customers owe to this account.</source>
        <translation>As faturas lançam nesta conta o que os clientes devem.</translation>
    </message>
    <message>
        <source>It appears in your chart, pickers and reports.</source>
        <translation>Aparece no seu plano de contas, seletores e relatórios.</translation>
    </message>
    <message>
        <source>It has no entries, so nothing else changes. You can undo this from Activity.</source>
        <translation>Não tem lançamentos, por isso nada mais muda. Você pode desfazer isso em Atividade.</translation>
    </message>
    <message>
        <source>It has no entries.</source>
        <translation>Não tem lançamentos.</translation>
    </message>
    <message>
        <source>It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.</source>
        <translation>Sai das listas e seletores, e nada de novo pode ser lançado nela. O histórico fica nos livros e em todos os relatórios, e Restaurar a traz de volta.</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>
            <numerusform>Sua conta fica e sai do grupo. Nada muda nos livros.</numerusform>
            <numerusform>Suas %ld contas ficam e saem do grupo. Nada muda nos livros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>
            <numerusform>Seu lançamento e %2$@ continuam contando em %3$@ e em todos os relatórios.</numerusform>
            <numerusform>Seus %ld lançamentos e %@ continuam contando em %@ e em todos os relatórios.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its account stays and moves out of the group. Nothing in the books changes.</source>
        <translation>Sua conta fica e sai do grupo. Nada muda nos livros.</translation>
    </message>
    <message>
        <source>Its balance of %@ still counts in the totals.</source>
        <translation>Seu saldo de %@ continua contando nos totais.</translation>
    </message>
    <message>
        <source>Its entry and %@ still count in %@ and every report.</source>
        <translation>Seu lançamento e %@ continuam contando em %@ e em todos os relatórios.</translation>
    </message>
    <message>
        <source>It’s your only bank account, so Banking and transactions need it.</source>
        <translation>É a sua única conta bancária, por isso Bancos e transações precisam dela.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>Último lançamento</translation>
    </message>
    <message>
        <source>Last reconciled</source>
        <translation>Última conciliação</translation>
    </message>
    <message>
        <source>Learn the chart</source>
        <translation>Conhecer o plano</translation>
    </message>
    <message>
        <source>Liability</source>
        <translation>Passivo</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Locked while it does this job.</source>
        <translation>Bloqueado enquanto cumpre esta função.</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Correspondências</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>Mesclar em…</translation>
    </message>
    <message>
        <source>Most accounts use one. A multi-currency wallet can hold several.</source>
        <translation>A maioria das contas usa uma. Uma carteira multimoeda pode ter várias.</translation>
    </message>
    <message>
        <source>Name it to add it</source>
        <translation>Dê um nome para adicioná-la</translation>
    </message>
    <message>
        <source>Name, code and group were searched.</source>
        <translation>Foram pesquisados nome, código e grupo.</translation>
    </message>
    <message>
        <source>Never reconciled</source>
        <translation>Nunca conciliada</translation>
    </message>
    <message>
        <source>New account in %@</source>
        <translation>Nova conta em %@</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Next free</source>
        <translation>Próximo livre</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>No entries use this account yet, so it can be deleted.</source>
        <translation>Ainda nenhum lançamento usa esta conta, por isso pode ser excluída.</translation>
    </message>
    <message>
        <source>No entries yet</source>
        <translation>Ainda sem lançamentos</translation>
    </message>
    <message>
        <source>Nobody has used this account yet, so it can be deleted from the … menu.</source>
        <translation>Ninguém usou esta conta ainda, por isso pode ser excluída no menu ….</translation>
    </message>
    <message>
        <source>Nobody has used this account yet. It does a job for the app, so it stays.</source>
        <translation>Ninguém usou esta conta ainda. Ela cumpre uma função para o app, por isso fica.</translation>
    </message>
    <message>
        <source>None set: it posts in %@, the books’ currency.</source>
        <translation>Nenhuma definida: lança em %@, a moeda dos livros.</translation>
    </message>
    <message>
        <source>Normal balance</source>
        <translation>Saldo normal</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Ainda não</translation>
    </message>
    <message>
        <source>Nothing is posted yet, so every account is unused.</source>
        <translation>Ainda nada foi lançado, por isso todas as contas estão sem uso.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nada para mostrar</translation>
    </message>
    <message>
        <source>Off by %@</source>
        <translation>Diferença de %@</translation>
    </message>
    <message>
        <source>Only bank account</source>
        <translation>Única conta bancária</translation>
    </message>
    <message>
        <source>Open in ledger</source>
        <translation>Abrir no razão</translation>
    </message>
    <message>
        <source>Pick one, or type a name to create it.</source>
        <translation>Escolha um, ou escreva um nome para o criar.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.</source>
        <translation>Lucro de exercícios anteriores. Receitas e despesas recomeçam a cada exercício, por isso esta linha mantém os livros equilibrados. Nada é lançado.</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>Conciliar</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Remover grupo</translation>
    </message>
    <message>
        <source>Remove group…</source>
        <translation>Remover grupo…</translation>
    </message>
    <message>
        <source>Remove the group “%@”?</source>
        <translation>Remover o grupo “%@”?</translation>
    </message>
    <message>
        <source>Rename group…</source>
        <translation>Renomear grupo…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Search name, code or group</source>
        <translation>Pesquisar nome, código ou grupo</translation>
    </message>
    <message>
        <source>Searching names, codes and group names</source>
        <translation>Pesquisando nomes, códigos e nomes de grupo</translation>
    </message>
    <message>
        <source>Show archived</source>
        <translation>Mostrar arquivadas</translation>
    </message>
    <message>
        <source>Show archived accounts</source>
        <translation>Mostrar contas arquivadas</translation>
    </message>
    <message>
        <source>Shows on Banking and can be reconciled.</source>
        <translation>Aparece em Bancos e pode ser conciliada.</translation>
    </message>
    <message>
        <source>Spent in %@</source>
        <translation>Gasto em %@</translation>
    </message>
    <message>
        <source>Spent since %@</source>
        <translation>Gasto desde %@</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Usada por</translation>
    </message>
    <message>
        <source>Used by bills</source>
        <translation>Usada pelas faturas de fornecedores</translation>
    </message>
    <message>
        <source>Used by invoices</source>
        <translation>Usada pelas faturas</translation>
    </message>
    <message>
        <source>You can rename it, but it can’t be deleted, archived or changed to another type while it does this job.</source>
        <translation>Você pode renomeá-la, mas ela não pode ser excluída, arquivada nem mudar de tipo enquanto cumprir esta função.</translation>
    </message>
    <message>
        <source>Your starter chart</source>
        <translation>Seu plano inicial</translation>
    </message>
    <message>
        <source>e.g. Software subscriptions</source>
        <translation>ex.: Subscrições de software</translation>
    </message>
    <message>
        <source>from the group’s menu</source>
        <translation>no menu do grupo</translation>
    </message>
    <message>
        <source>group name matches</source>
        <translation>o nome do grupo corresponde</translation>
    </message>
    <message>
        <source>in credit</source>
        <translation>a crédito</translation>
    </message>
    <message>
        <source>last %@</source>
        <translation>último %@</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>sem lançamentos</translation>
    </message>
    <message>
        <source>nothing since %@</source>
        <translation>nada desde %@</translation>
    </message>
    <message>
        <source>one entry</source>
        <translation>um lançamento</translation>
    </message>
    <message>
        <source>owed</source>
        <translation>devido</translation>
    </message>
    <message>
        <source>shown while open</source>
        <translation>mostrada enquanto aberta</translation>
    </message>
    <message>
        <source>Every account here is unused. Turn off Hide unused to see them.</source>
        <translation>Todas as contas aqui estão sem uso. Desative Ocultar sem uso para vê-las.</translation>
    </message>
    <message>
        <source>%@ already exists in %@.</source>
        <translation>%@ já existe em %@.</translation>
    </message>
    <message>
        <source>%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.</source>
        <translation>%@ desaparece e as suas contas mantêm códigos, nomes e histórico. Nada muda nos livros.</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts in %@</source>
        <translation>
            <numerusform>%ld conta em %@</numerusform>
            <numerusform>%ld contas em %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>Escolha um grupo</translation>
    </message>
    <message>
        <source>Couldn’t merge the groups</source>
        <translation>Não foi possível mesclar os grupos</translation>
    </message>
    <message>
        <source>Couldn’t rename the group</source>
        <translation>Não foi possível renomear o grupo</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Em</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>Merge %@ into…</source>
        <translation>Mesclar %@ em…</translation>
    </message>
    <message>
        <source>Merge into %@</source>
        <translation>Mesclar em %@</translation>
    </message>
    <message>
        <source>Nothing in the books changes.</source>
        <translation>Nada muda nos livros.</translation>
    </message>
    <message>
        <source>Only groups in %@ are listed.</source>
        <translation>Só são listados os grupos de %@.</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld accounts.</source>
        <translation>
            <numerusform>Renomeia na sua conta.</numerusform>
            <numerusform>Renomeia nas %ld contas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its account.</source>
        <translation>Renomeia na sua conta.</translation>
    </message>
    <message>
        <source>There is no other group in %@ to merge into. Rename it to create one.</source>
        <translation>Não há outro grupo em %@ com que mesclar. Renomeie-o para criar um.</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Rascunho</translation>
    </message>
    <message numerus="yes">
        <source>%ld pages</source>
        <translation>
            <numerusform>%ld página</numerusform>
            <numerusform>%ld páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Full invoice</source>
        <translation>Fatura completa</translation>
    </message>
    <message>
        <source>Payment request · term %ld of %ld</source>
        <translation>Pedido de pagamento · parcela %ld de %ld</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Not in the books any more</source>
        <translation>Já não está nos livros</translation>
    </message>
    <message>
        <source>This document was deleted or undone.</source>
        <translation>Este documento foi excluído ou desfeito.</translation>
    </message>
    <message>
        <source>Couldn’t make the preview</source>
        <translation>Não foi possível criar a pré-visualização</translation>
    </message>
    <message>
        <source>Try Export PDF instead.</source>
        <translation>Tente Exportar PDF.</translation>
    </message>
    <message>
        <source>Couldn’t export</source>
        <translation>Não foi possível exportar</translation>
    </message>
    <message>
        <source>Password-protect the PDF</source>
        <translation>Proteger o PDF com senha</translation>
    </message>
    <message>
        <source>It opens only with the password. Send the password separately, by message or a call.</source>
        <translation>Só abre com a senha. Envie a senha separadamente, por mensagem ou ligação.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sugerir</translation>
    </message>
    <message>
        <source>Use at least 6 characters.</source>
        <translation>Use pelo menos 6 caracteres.</translation>
    </message>
    <message>
        <source>Use at least 6 characters for the password, or untick Password-protect the PDF.</source>
        <translation>Use pelo menos 6 caracteres na senha ou desmarque Proteger o PDF com senha.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Exactly what the PDF looks like</source>
        <translation>Exatamente como o PDF fica</translation>
    </message>
    <message>
        <source>Fit the page, or show it at 100%</source>
        <translation>Ajustar a página ou mostrá-la a 100%</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld fatura de fornecedor ainda está em aberto (%@) em %@.</numerusform>
            <numerusform>%ld faturas de fornecedores ainda estão em aberto (%@) em %@.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld fatura ainda está em aberto (%@) em %@.</numerusform>
            <numerusform>%ld faturas ainda estão em aberto (%@) em %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>1 fatura de fornecedor ainda está em aberto (%@) em %@.</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>1 fatura ainda está em aberto (%@) em %@.</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>As faturas de fornecedores já lançadas continuam sendo liquidadas em %@: seus pagamentos, reembolsos e notas de crédito liquidam a conta em que foram lançadas.</translation>
    </message>
    <message>
        <source>Choose account</source>
        <translation>Escolha uma conta</translation>
    </message>
    <message>
        <source>Couldn’t switch the account</source>
        <translation>Não foi possível trocar a conta</translation>
    </message>
    <message>
        <source>From now on, every new bill posts what you owe to %@.</source>
        <translation>A partir de agora, cada nova fatura de fornecedor lança o que você deve em %@.</translation>
    </message>
    <message>
        <source>From now on, every new invoice posts what the customer owes to %@.</source>
        <translation>A partir de agora, cada nova fatura lança o que o cliente deve em %@.</translation>
    </message>
    <message>
        <source>From now on, gains and losses from exchange rates are booked to %@.</source>
        <translation>A partir de agora, os ganhos e perdas cambiais são lançados em %@.</translation>
    </message>
    <message>
        <source>Hand this job to</source>
        <translation>Passar esta função para</translation>
    </message>
    <message>
        <source>Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>As faturas já emitidas continuam sendo liquidadas em %@: seus pagamentos, reembolsos e notas de crédito liquidam a conta onde foram emitidas.</translation>
    </message>
    <message>
        <source>No other account can do this job yet: add one of the same type first.</source>
        <translation>Ainda nenhuma outra conta pode cumprir esta função: adicione primeiro uma do mesmo tipo.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Past entries don’t move: %@ keeps its %@ and its history.</source>
        <translation>Os lançamentos passados não se movem: %@ mantém os seus %@ e o histórico.</translation>
    </message>
    <message>
        <source>Switch…</source>
        <translation>Trocar…</translation>
    </message>
    <message>
        <source>They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.</source>
        <translation>São liquidadas lá, por isso ambas as contas têm saldo durante algum tempo; a análise de vencimentos e a verificação no painel as somam.</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>Usar %@</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>Usar %@ para faturas de fornecedores</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>Usar %@ para faturas de fornecedores?</translation>
    </message>
    <message>
        <source>Use %@ for exchange gains and losses?</source>
        <translation>Usar %@ para ganhos e perdas cambiais?</translation>
    </message>
    <message>
        <source>Use %@ for invoices</source>
        <translation>Usar %@ para faturas</translation>
    </message>
    <message>
        <source>Use %@ for invoices?</source>
        <translation>Usar %@ para faturas?</translation>
    </message>
    <message>
        <source>You can switch back here any time.</source>
        <translation>Você pode voltar aqui a qualquer momento.</translation>
    </message>
    <message>
        <source>Kelvo is trying to %@.</source>
        <translation>O Kelvo está tentando %@.</translation>
    </message>
    <message>
        <source>Type your login password to allow this.</source>
        <translation>Digite sua senha de login para permitir.</translation>
    </message>
    <message>
        <source>%@ · no rate</source>
        <translation>%@ · sem taxa</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldos</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Atividade recente</translation>
    </message>
    <message>
        <source>in %@</source>
        <translation>em %@</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>taxa</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.</source>
        <translation>%@ fixa os separadores de todas as suas faturas, por isso esta fatura em %@ é escrita %@, não %@.</translation>
    </message>
    <message>
        <source>This invoice is in %@ and %@, so amounts are written %@.</source>
        <translation>Esta fatura está em %@ e %@, por isso os valores são escritos %@.</translation>
    </message>
    <message>
        <source>Your books stay in %@ (%@).</source>
        <translation>Seus livros ficam em %@ (%@).</translation>
    </message>
    <message>
        <source>How amounts are written on this invoice</source>
        <translation>Como os valores são escritos nesta fatura</translation>
    </message>
    <message>
        <source>%@ on %@</source>
        <translation>%@ sobre %@</translation>
    </message>
    <message>
        <source>Accepted by</source>
        <translation>Aceito por</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Titular da conta</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>Número da conta</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Amount due</source>
        <translation>Valor devido</translation>
    </message>
    <message>
        <source>Amount due now</source>
        <translation>A pagar agora</translation>
    </message>
    <message>
        <source>Amount in words</source>
        <translation>Valor por extenso</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Valor pago</translation>
    </message>
    <message>
        <source>Attn. %@</source>
        <translation>Ao cuidado de %@</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>Saldo devedor</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Bank details print once the invoice is issued.</source>
        <translation>Os dados bancários são impressos quando a fatura é emitida.</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Fatura de fornecedor</translation>
    </message>
    <message>
        <source>Bill from %@</source>
        <translation>Fatura de fornecedor de %@</translation>
    </message>
    <message>
        <source>Billed in full on %@, paid in parts</source>
        <translation>Faturada na totalidade em %@, paga em prestações</translation>
    </message>
    <message>
        <source>Billed to</source>
        <translation>Faturar a</translation>
    </message>
    <message>
        <source>Branch, SWIFT or IBAN</source>
        <translation>Balcão, SWIFT ou IBAN</translation>
    </message>
    <message>
        <source>Brought forward</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>A transportar</translation>
    </message>
    <message>
        <source>Contract total</source>
        <translation>Total do contrato</translation>
    </message>
    <message>
        <source>Credit note</source>
        <translation>Nota de crédito</translation>
    </message>
    <message>
        <source>Credit total</source>
        <translation>Total da nota</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>Creditado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date, name and signature</source>
        <translation>Data, nome e assinatura</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Disc.</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Draft · not issued yet, don’t pay it.</source>
        <translation>Rascunho · ainda não emitido, não pague.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Internal copy</source>
        <translation>Cópia interna</translation>
    </message>
    <message>
        <source>Internal copy of the supplier’s bill.</source>
        <translation>Cópia interna da fatura de fornecedor.</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Invoice %@</source>
        <translation>Fatura %@</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>Total da fatura</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Emitida</translation>
    </message>
    <message>
        <source>Left after this</source>
        <translation>Fica depois deste</translation>
    </message>
    <message>
        <source>Left to pay</source>
        <translation>Falta pagar</translation>
    </message>
    <message>
        <source>Next payment</source>
        <translation>Próximo pagamento</translation>
    </message>
    <message>
        <source>No bank account in %@ is set up. Ask %@ for payment details.</source>
        <translation>Não há conta bancária em %@. Peça os dados de pagamento a %@.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Not yet [paid]</source>
        <translation>Ainda não paga</translation>
    </message>
    <message>
        <source>Nothing else to pay</source>
        <translation>Nada mais a pagar</translation>
    </message>
    <message>
        <source>Number given on issue</source>
        <translation>Número atribuído na emissão</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Paid in full on %@. Thank you!</source>
        <translation>Paga na totalidade em %@. Obrigado!</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>Pago até agora</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>Paga em parte</translation>
    </message>
    <message>
        <source>Pay to</source>
        <translation>Pagar a</translation>
    </message>
    <message>
        <source>Payment by bank transfer</source>
        <translation>Pagamento por transferência bancária</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>Plano de pagamentos</translation>
    </message>
    <message>
        <source>Payment request</source>
        <translation>Pedido de pagamento</translation>
    </message>
    <message>
        <source>Payments go to the oldest term first.</source>
        <translation>Os pagamentos vão primeiro para a parcela mais antiga.</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtd.</translation>
    </message>
    <message>
        <source>Questions? %@</source>
        <translation>Dúvidas? %@</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Received %@ of %@ · on %@</source>
        <translation>Recebido %@ de %@ · em %@</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Refund due</source>
        <translation>Reembolso devido</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>Stamp and signature</source>
        <translation>Carimbo e assinatura</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Subtotal · discounts included</source>
        <translation>Subtotal · descontos incluídos</translation>
    </message>
    <message>
        <source>Tax ID %@</source>
        <translation>NIF/CNPJ %@</translation>
    </message>
    <message>
        <source>Reg. no. %@</source>
        <translation>N.º de registro %@</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Parcela</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condições</translation>
    </message>
    <message>
        <source>%ld payments</source>
        <translation>%ld pagamentos</translation>
    </message>
    <message>
        <source>%ld payments, billed in full</source>
        <translation>%ld pagamentos, faturados na totalidade</translation>
    </message>
    <message>
        <source>Thank you for your business.</source>
        <translation>Obrigado pela preferência.</translation>
    </message>
    <message>
        <source>This credit note</source>
        <translation>Esta nota de crédito</translation>
    </message>
    <message>
        <source>This credit note reduces invoice %@.</source>
        <translation>Esta nota de crédito reduz a fatura %@.</translation>
    </message>
    <message>
        <source>This invoice was voided. Don’t pay it.</source>
        <translation>Esta fatura foi anulada. Não a pague.</translation>
    </message>
    <message>
        <source>This payment closes invoice %@.</source>
        <translation>Este pagamento liquida a fatura %@.</translation>
    </message>
    <message>
        <source>This request</source>
        <translation>Este pedido</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total (%@)</source>
        <translation>Total (%@)</translation>
    </message>
    <message>
        <source>Total due now</source>
        <translation>Total a pagar agora</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Preço unitário</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Em aberto</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>Válido até</translation>
    </message>
    <message>
        <source>Vendor credit</source>
        <translation>Nota de crédito do fornecedor</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Anulada</translation>
    </message>
    <message>
        <source>continued</source>
        <translation>continuação</translation>
    </message>
    <message>
        <source>internal copy</source>
        <translation>cópia interna</translation>
    </message>
    <message>
        <source>term %ld of %ld</source>
        <translation>parcela %ld de %ld</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.</source>
        <translation>Os lançamentos feitos diretamente nesta conta não pertencem a nenhuma fatura de fornecedor, por isso nunca aparecem como algo a pagar.</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere.</source>
        <translation>Os lançamentos feitos diretamente nesta conta não pertencem a nenhuma fatura, por isso ninguém é chamado a pagá-los. Use uma fatura ou lance-os em outra conta.</translation>
    </message>
    <message>
        <source>In the books</source>
        <translation>Nos livros</translation>
    </message>
    <message>
        <source>Matches open bills</source>
        <translation>Corresponde às faturas de fornecedores em aberto</translation>
    </message>
    <message>
        <source>Matches open invoices</source>
        <translation>Corresponde às faturas em aberto</translation>
    </message>
    <message>
        <source>Not linked to a document</source>
        <translation>Não vinculado a um documento</translation>
    </message>
    <message>
        <source>Open bills</source>
        <translation>Faturas de fornecedores em aberto</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>Faturas em aberto</translation>
    </message>
    <message>
        <source>Printed in %@ and %@ for %@. The app’s screens keep %@.</source>
        <translation>Impressa em %@ e %@ para %@. As telas do app mantêm %@.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Before your books started</source>
        <translation>Antes do início dos seus livros</translation>
    </message>
    <message>
        <source>Click to open the ledger</source>
        <translation>Clique para abrir o razão</translation>
    </message>
    <message>
        <source>Month-end balance</source>
        <translation>Saldo no fim do mês</translation>
    </message>
    <message>
        <source>Monthly total</source>
        <translation>Total mensal</translation>
    </message>
    <message>
        <source>books start %@</source>
        <translation>os livros começam em %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started. Lines dated in it will show here as they are posted.</source>
        <translation>%@ ainda não começou. As linhas com data nesse período aparecerão aqui quando forem lançadas.</translation>
    </message>
    <message>
        <source>Books closed through %@ · lines above can’t change</source>
        <translation>Livros fechados até %@ · as linhas acima não podem ser alteradas</translation>
    </message>
    <message>
        <source>Closing balance · %@</source>
        <translation>Saldo final · %@</translation>
    </message>
    <message>
        <source>Fiscal year %@ · Settings › Fiscal year &amp; closing</source>
        <translation>Exercício %@ · Ajustes › Exercício e fechamento</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>Novo exercício · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>Novo exercício · %@ · o saldo recomeça em 0</translation>
    </message>
    <message>
        <source>No lines in %@. The balance didn’t move.</source>
        <translation>Sem linhas em %@. O saldo não se alterou.</translation>
    </message>
    <message>
        <source>Opening balance · %@</source>
        <translation>Saldo inicial · %@</translation>
    </message>
    <message>
        <source>Profit of the fiscal year that ended %@ · added on %@</source>
        <translation>Lucro do exercício terminado em %@ · adicionado em %@</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>Desde o início do exercício · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>Lucro de todos os exercícios antes de %@, calculado a partir de receitas e despesas · incluído na abertura</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>O exercício fiscal dos livros está definido para começar no mês %ld, que não existe, por isso as datas para escolher contam o ano a partir de %@.</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Couldn’t change the brand</source>
        <translation>Não foi possível alterar a marca</translation>
    </message>
    <message>
        <source>Couldn’t change the language</source>
        <translation>Não foi possível alterar o idioma</translation>
    </message>
    <message>
        <source>Customer’s · %@</source>
        <translation>Do cliente · %@</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>Perguntar ao agente</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>Exportar uma cópia…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>Ajuda para esta tela</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Ocultar a barra lateral</translation>
    </message>
    <message>
        <source>Import &amp; Merge…</source>
        <translation>Importar e mesclar…</translation>
    </message>
    <message>
        <source>Import Bank Statement…</source>
        <translation>Importar extrato bancário…</translation>
    </message>
    <message>
        <source>Kelvo Help</source>
        <translation>Ajuda do Kelvo</translation>
    </message>
    <message>
        <source>New Transaction…</source>
        <translation>Nova transação…</translation>
    </message>
    <message>
        <source>New Workspace…</source>
        <translation>Novo espaço de trabalho…</translation>
    </message>
    <message>
        <source>Open Fresh Sample Books</source>
        <translation>Abrir livros de exemplo novos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Redo %@</source>
        <translation>Refazer %@</translation>
    </message>
    <message>
        <source>Search and Commands…</source>
        <translation>Busca e comandos…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Mostrar a barra lateral</translation>
    </message>
    <message>
        <source>Switch Workspace…</source>
        <translation>Trocar de espaço de trabalho…</translation>
    </message>
    <message>
        <source>Undo %@</source>
        <translation>Desfazer %@</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>%@ created “%@”</source>
        <translation>%@ criou “%@”</translation>
    </message>
    <message>
        <source>%@ per 1 %@</source>
        <translation>%@ por 1 %@</translation>
    </message>
    <message>
        <source>%@ proposes a setup for %@</source>
        <translation>%@ propõe uma configuração para %@</translation>
    </message>
    <message>
        <source>%@ rate on %@</source>
        <translation>Taxa de %@ em %@</translation>
    </message>
    <message>
        <source>1 problem to fix</source>
        <translation>1 problema para corrigir</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Accounts [money accounts]</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Accounts &amp; settings</source>
        <translation>Contas e ajustes</translation>
    </message>
    <message>
        <source>Accounts, entries, reports, activity, contacts</source>
        <translation>Contas, lançamentos, relatórios, atividade, contatos</translation>
    </message>
    <message>
        <source>Add and change brands; delete only brands without invoices</source>
        <translation>Adicionar e alterar marcas; excluir só marcas sem faturas</translation>
    </message>
    <message>
        <source>Add and edit customers and vendors</source>
        <translation>Adicionar e editar clientes e fornecedores</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Agents are waiting for you</source>
        <translation>Há agentes esperando por você</translation>
    </message>
    <message>
        <source>An agent</source>
        <translation>Um agente</translation>
    </message>
    <message>
        <source>Apply setup</source>
        <translation>Aplicar configuração</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprovar</translation>
    </message>
    <message>
        <source>Approve all (%ld)</source>
        <translation>Aprovar tudo (%ld)</translation>
    </message>
    <message>
        <source>Balanced · Apply will post one opening entry dated %@</source>
        <translation>Equilibrado · Aplicar lançará um lançamento de abertura com data de %@</translation>
    </message>
    <message>
        <source>Balances on %@ · the books start %@</source>
        <translation>Saldos em %@ · os livros começam em %@</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Alterada</translation>
    </message>
    <message>
        <source>Chart of accounts, opening balances, tax codes, business details</source>
        <translation>Plano de contas, saldos iniciais, códigos de imposto, dados da empresa</translation>
    </message>
    <message>
        <source>Create, edit, issue, credit and void them; payments and refunds</source>
        <translation>Criá-los, editá-los, emiti-los, creditá-los e anulá-los; pagamentos e reembolsos</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message numerus="yes">
        <source>Decline %ld changes?</source>
        <translation>
            <numerusform>Recusar %ld alteração?</numerusform>
            <numerusform>Recusar %ld alterações?</numerusform>
        </translation>
    </message>
    <message>
        <source>Decline all</source>
        <translation>Recusar tudo</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Discard the setup from %@?</source>
        <translation>Descartar a configuração de %@?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Holdings, trades, prices and month-end revaluation</source>
        <translation>Posições, operações, cotações e reavaliação de fim de mês</translation>
    </message>
    <message>
        <source>Income tax rate</source>
        <translation>Alíquota do imposto de renda</translation>
    </message>
    <message>
        <source>Invoice language</source>
        <translation>Idioma das faturas</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Mantida</translation>
    </message>
    <message>
        <source>Legal name</source>
        <translation>Razão social</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>New account %@ needs a name and a type (asset, liability, equity, income or expense).</source>
        <translation>A nova conta %@ precisa de um nome e de um tipo (ativo, passivo, patrimônio, receita ou despesa).</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Novo valor</translation>
    </message>
    <message>
        <source>No %@ rate for %@. Add one to rates or give the line a rate.</source>
        <translation>Não há taxa de %@ para %@. Adicione uma às taxas ou dê uma taxa à linha.</translation>
    </message>
    <message>
        <source>No account with code %@, and the proposal doesn’t add one.</source>
        <translation>Nenhuma conta com o código %@, e a proposta não adiciona nenhuma.</translation>
    </message>
    <message>
        <source>Nothing in it is applied. %@ is told it was discarded. Your files stay; you can hand them over again.</source>
        <translation>Nada dela é aplicado. %@ fica sabendo que foi descartada. Seus arquivos ficam; você pode entregá-los de novo.</translation>
    </message>
    <message>
        <source>Nothing in them is made. The agents are told they were declined.</source>
        <translation>Nada delas é feito. Os agentes ficam sabendo que foram recusadas.</translation>
    </message>
    <message>
        <source>Nothing is waiting.</source>
        <translation>Nada está esperando.</translation>
    </message>
    <message>
        <source>Opening balances are dated</source>
        <translation>Saldos iniciais com data de</translation>
    </message>
    <message>
        <source>Opening balances need a date: the day before the books start.</source>
        <translation>Os saldos iniciais precisam de uma data: o dia anterior ao início dos livros.</translation>
    </message>
    <message>
        <source>Opening balances on %@ are in a closed period (closed through %@).</source>
        <translation>Os saldos iniciais em %@ estão em um período encerrado (encerrado até %@).</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ are dated on or before it.</source>
        <translation>Os saldos iniciais em %@ devem vir antes de todos os outros lançamentos, mas %@ têm data nesse dia ou antes.</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ is dated on or before it.</source>
        <translation>Os saldos iniciais em %@ devem vir antes de todos os outros lançamentos, mas %@ tem data nesse dia ou antes.</translation>
    </message>
    <message>
        <source>Other accounts already in the books stay as they are: %ld.</source>
        <translation>As outras contas que já estão nos livros ficam como estão: %ld.</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planejamento</translation>
    </message>
    <message>
        <source>Preview · nothing is recorded until you apply. Applying makes one change, marked as %@’s, that you can undo from Activity.</source>
        <translation>Prévia · nada é registrado até você aplicar. Aplicar faz uma única alteração, marcada como de %@, que você pode desfazer em Atividade.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Read books &amp; reports</source>
        <translation>Ler livros e relatórios</translation>
    </message>
    <message>
        <source>Record and import transactions, categories, rates, rules</source>
        <translation>Registrar e importar transações, categorias, taxas, regras</translation>
    </message>
    <message>
        <source>Record, edit, post and void entries</source>
        <translation>Registrar, editar, lançar e anular lançamentos</translation>
    </message>
    <message>
        <source>Recurring items, budgets, goals and scenarios</source>
        <translation>Itens recorrentes, orçamentos, metas e cenários</translation>
    </message>
    <message>
        <source>Registration number</source>
        <translation>Número de registro</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renomeada</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Tax &amp; settings</source>
        <translation>Impostos e ajustes</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>NIF/CNPJ</translation>
    </message>
    <message>
        <source>Tax code %@ needs a liability account for the tax (payable_account_code).</source>
        <translation>O código de imposto %@ precisa de uma conta de passivo para o imposto (payable_account_code).</translation>
    </message>
    <message>
        <source>The balances were %@ short on the credit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>Faltaram %@ no lado do crédito dos saldos, por isso a diferença vai para %@. Confira com os números do seu contador; você pode movê-la depois com um lançamento.</translation>
    </message>
    <message>
        <source>The balances were %@ short on the debit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>Faltaram %@ no lado do débito dos saldos, por isso a diferença vai para %@. Confira com os números do seu contador; você pode movê-la depois com um lançamento.</translation>
    </message>
    <message>
        <source>The fiscal year can’t start in month %ld; use %ld–%ld.</source>
        <translation>O exercício não pode começar no mês %ld; use %ld–%ld.</translation>
    </message>
    <message>
        <source>The proposal couldn’t be checked: ask %@ to send it again.</source>
        <translation>Não foi possível verificar a proposta: peça a %@ que a envie de novo.</translation>
    </message>
    <message>
        <source>This can’t be applied as it is: %@ Ask %@ to fix it, or discard it.</source>
        <translation>Não é possível aplicar como está: %@ Peça a %@ que a corrija, ou descarte-a.</translation>
    </message>
    <message>
        <source>Tick statement lines against the books; finishing needs Allow</source>
        <translation>Conferir linhas do extrato com os livros; concluir exige Permitir</translation>
    </message>
    <message>
        <source>Total · %@</source>
        <translation>Total · %@</translation>
    </message>
    <message>
        <source>Transactions &amp; categories</source>
        <translation>Transações e categorias</translation>
    </message>
    <message>
        <source>Was %@</source>
        <translation>Antes: %@</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>You asked to approve these kinds of changes yourself. Each was checked against the books; approving makes it exactly as shown.</source>
        <translation>Você pediu para aprovar esses tipos de alteração por conta própria. Cada uma foi conferida com os livros; aprovar a faz exatamente como mostrado.</translation>
    </message>
    <message>
        <source>%@ + %@ interest back · or renew it</source>
        <translation>%@ + %@ de juros de volta · ou renove</translation>
    </message>
    <message>
        <source>%@ / mo</source>
        <translation>%@ / mês</translation>
    </message>
    <message>
        <source>%@ above %@</source>
        <translation>%@ acima de %@</translation>
    </message>
    <message>
        <source>%@ back · or renew it</source>
        <translation>%@ de volta · ou renove</translation>
    </message>
    <message>
        <source>%@ back, with interest</source>
        <translation>%@ de volta, com juros</translation>
    </message>
    <message>
        <source>%@ bill due %@</source>
        <translation>Fatura de fornecedor de %@ vence em %@</translation>
    </message>
    <message>
        <source>%@ days</source>
        <translation>%@ dias</translation>
    </message>
    <message>
        <source>%@ down to %@</source>
        <translation>%@ até %@</translation>
    </message>
    <message>
        <source>%@ drafted %@</source>
        <translation>%@ rascunhou %@</translation>
    </message>
    <message>
        <source>%@ has no price yet</source>
        <translation>%@ ainda não tem preço</translation>
    </message>
    <message>
        <source>%@ in investments</source>
        <translation>%@ em investimentos</translation>
    </message>
    <message>
        <source>%@ is a draft</source>
        <translation>%@ é um rascunho</translation>
    </message>
    <message>
        <source>%@ is due %@</source>
        <translation>%@ vence em %@</translation>
    </message>
    <message>
        <source>%@ is overdue</source>
        <translation>%@ está em atraso</translation>
    </message>
    <message>
        <source>%@ matures %@</source>
        <translation>%@ vence em %@</translation>
    </message>
    <message>
        <source>%@ monthly recurring revenue</source>
        <translation>%@ de receita recorrente mensal</translation>
    </message>
    <message>
        <source>%@ months</source>
        <translation>%@ meses</translation>
    </message>
    <message>
        <source>%@ net income a month</source>
        <translation>%@ de lucro líquido por mês</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ de %@</translation>
    </message>
    <message>
        <source>%@ over budget</source>
        <translation>%@ acima do orçamento</translation>
    </message>
    <message>
        <source>%@ owed</source>
        <translation>%@ devido</translation>
    </message>
    <message>
        <source>%@ owed so far</source>
        <translation>%@ devido até agora</translation>
    </message>
    <message>
        <source>%@ pays interest %@</source>
        <translation>%@ paga juros em %@</translation>
    </message>
    <message>
        <source>%@ price is a month old</source>
        <translation>O preço de %@ tem um mês</translation>
    </message>
    <message>
        <source>%@ revenue a month</source>
        <translation>%@ de receita por mês</translation>
    </message>
    <message>
        <source>%@ under %@</source>
        <translation>%@ abaixo de %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps to look over</source>
        <translation>
            <numerusform>%ld alteração de apps de IA para revisar</numerusform>
            <numerusform>%ld alterações de apps de IA para revisar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve or decline</source>
        <translation>
            <numerusform>%ld alteração para aprovar ou recusar</numerusform>
            <numerusform>%ld alterações para aprovar ou recusar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings at market haven’t been revalued for the month end</source>
        <translation>
            <numerusform>%ld posição a valor de mercado não foi reavaliada no fim do mês</numerusform>
            <numerusform>%ld posições a valor de mercado não foram reavaliadas no fim do mês</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices overdue</source>
        <translation>
            <numerusform>%ld fatura em atraso</numerusform>
            <numerusform>%ld faturas em atraso</numerusform>
        </translation>
    </message>
    <message>
        <source>All clear. Nothing needs you right now.</source>
        <translation>Tudo em ordem. Nada precisa de você agora.</translation>
    </message>
    <message>
        <source>Already in your books · each can be undone</source>
        <translation>Já estão nos seus livros · cada uma pode ser desfeita</translation>
    </message>
    <message>
        <source>Cash above %@</source>
        <translation>Caixa acima de %@</translation>
    </message>
    <message>
        <source>Cash covers %@ months of costs</source>
        <translation>O caixa cobre %@ meses de custos</translation>
    </message>
    <message>
        <source>Cash stays above %@</source>
        <translation>O caixa fica acima de %@</translation>
    </message>
    <message>
        <source>Close %@</source>
        <translation>Fechar %@</translation>
    </message>
    <message>
        <source>Code %@</source>
        <translation>Código %@</translation>
    </message>
    <message>
        <source>Couldn’t revalue the investments</source>
        <translation>Não foi possível reavaliar os investimentos</translation>
    </message>
    <message>
        <source>Customers pay within %@ days</source>
        <translation>Os clientes pagam em até %@ dias</translation>
    </message>
    <message>
        <source>From AI apps</source>
        <translation>De apps de IA</translation>
    </message>
    <message>
        <source>Goal behind</source>
        <translation>Meta atrasada</translation>
    </message>
    <message>
        <source>Guardrail breached</source>
        <translation>Limite violado</translation>
    </message>
    <message>
        <source>Its value on Investments and in your reports is out of date</source>
        <translation>O valor em Investimentos e nos seus relatórios está desatualizado</translation>
    </message>
    <message>
        <source>Keep %@ under %@ a month</source>
        <translation>Manter %@ abaixo de %@ por mês</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>No changes yet</source>
        <translation>Ainda não há alterações</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Open Kelvo to confirm it. %@</source>
        <translation>Abra o Kelvo para confirmá-lo. %@</translation>
    </message>
    <message>
        <source>Open Kelvo to make it. %@</source>
        <translation>Abra o Kelvo para criá-la. %@</translation>
    </message>
    <message>
        <source>Open all activity</source>
        <translation>Abrir toda a atividade</translation>
    </message>
    <message>
        <source>Overdue invoices under %@ of receivables</source>
        <translation>Faturas em atraso abaixo de %@ dos recebíveis</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pagar</translation>
    </message>
    <message>
        <source>Quote %@ expires %@</source>
        <translation>O orçamento %@ expira em %@</translation>
    </message>
    <message>
        <source>Reconcile your banks and lock the month. %@</source>
        <translation>Concilie seus bancos e feche o mês. %@</translation>
    </message>
    <message>
        <source>Recurring entry ready: %@</source>
        <translation>Lançamento recorrente pronto: %@</translation>
    </message>
    <message>
        <source>Reminder: %@</source>
        <translation>Lembrete: %@</translation>
    </message>
    <message>
        <source>Renew it or move the money.</source>
        <translation>Renove ou movimente o dinheiro.</translation>
    </message>
    <message>
        <source>Repeating bill due: %@</source>
        <translation>Fatura de fornecedor recorrente a vencer: %@</translation>
    </message>
    <message>
        <source>Repeating invoice due: %@</source>
        <translation>Fatura recorrente a vencer: %@</translation>
    </message>
    <message>
        <source>Revalue</source>
        <translation>Reavaliar</translation>
    </message>
    <message numerus="yes">
        <source>Revalue %ld holdings at %@ market prices?</source>
        <translation>
            <numerusform>Reavaliar %ld posição a preços de mercado de %@?</numerusform>
            <numerusform>Reavaliar %ld posições a preços de mercado de %@?</numerusform>
        </translation>
    </message>
    <message>
        <source>Revalue 1 holding at %@ market prices?</source>
        <translation>Reavaliar 1 posição a preços de mercado de %@?</translation>
    </message>
    <message>
        <source>Revalue investments for %@</source>
        <translation>Reavaliar investimentos de %@</translation>
    </message>
    <message>
        <source>Send a reminder if you need to.</source>
        <translation>Envie um lembrete se precisar.</translation>
    </message>
    <message>
        <source>Tax deadline %@: %@</source>
        <translation>Prazo fiscal %@: %@</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>Para revisar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update prices so values and month end stay right.</source>
        <translation>Atualize os preços para que os valores e o fechamento do mês fiquem certos.</translation>
    </message>
    <message>
        <source>spending</source>
        <translation>gastos</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>Precisa de você</translation>
    </message>
    <message>
        <source>%@ at %@</source>
        <translation>%@ a %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started</source>
        <translation>%@ ainda não começou</translation>
    </message>
    <message>
        <source>%@ only holds %ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ só contém %ld lançamentos anulados. Não contam nos saldos e continuam visíveis, riscados, em Transações (Mostrar anulados).</translation>
    </message>
    <message>
        <source>%@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ só contém 1 lançamento anulado. Não conta nos saldos e continua visível, riscado, em Transações (Mostrar anulados).</translation>
    </message>
    <message>
        <source>%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>%@ só contém lançamentos anulados. Continuam visíveis, riscados, e não contam nos totais nem nos saldos.</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries match “%@”.</source>
        <translation>
            <numerusform>%ld lançamento corresponde a “%@”.</numerusform>
            <numerusform>%ld lançamentos correspondem a “%@”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld lines</source>
        <translation>
            <numerusform>%ld linha</numerusform>
            <numerusform>%ld linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld accounts match · %ld hidden</source>
        <translation>%ld de %ld contas correspondem · %ld ocultas</translation>
    </message>
    <message>
        <source>%ld of %ld entries</source>
        <translation>%ld de %ld lançamentos</translation>
    </message>
    <message>
        <source>%ld of %ld lines match “%@”</source>
        <translation>%ld de %ld linhas correspondem a “%@”</translation>
    </message>
    <message numerus="yes">
        <source>%ld voided</source>
        <translation>
            <numerusform>%ld anulado</numerusform>
            <numerusform>%ld anulados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries</source>
        <translation>
            <numerusform>%ld lançamento anulado</numerusform>
            <numerusform>%ld lançamentos anulados</numerusform>
        </translation>
    </message>
    <message>
        <source>A search looks through all dates</source>
        <translation>Uma pesquisa percorre todas as datas</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>Adicionado por</translation>
    </message>
    <message>
        <source>Adjust accounts with debits and credits, no cash</source>
        <translation>Ajustar contas com débitos e créditos, sem dinheiro</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>Todas as contas</translation>
    </message>
    <message>
        <source>Asset account · normal balance is debit</source>
        <translation>Conta de ativo · saldo normal devedor</translation>
    </message>
    <message>
        <source>Balances count every line of the account, matching or not.</source>
        <translation>Os saldos contam todas as linhas da conta, correspondentes ou não.</translation>
    </message>
    <message>
        <source>Bank deposit</source>
        <translation>Depósito bancário</translation>
    </message>
    <message>
        <source>Bank withdrawal</source>
        <translation>Saque bancário</translation>
    </message>
    <message>
        <source>Between two of your accounts</source>
        <translation>Entre duas das suas contas</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in Settings › Fiscal year &amp; closing, or post an adjustment in an open month.</source>
        <translation>Livros fechados até %@. Estas linhas não podem mudar. Para corrigir uma, reabra o período em Ajustes › Exercício e fechamento, ou lance um ajuste em um mês aberto.</translation>
    </message>
    <message>
        <source>Changed by</source>
        <translation>Alterado por</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fechado</translation>
    </message>
    <message>
        <source>Closed through %@</source>
        <translation>Fechado até %@</translation>
    </message>
    <message>
        <source>Closing · %@</source>
        <translation>Fechamento · %@</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>Cr</translation>
    </message>
    <message>
        <source>Credits [ledger]</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Credits · matching</source>
        <translation>Créditos · correspondentes</translation>
    </message>
    <message>
        <source>Debits = credits</source>
        <translation>Débitos = créditos</translation>
    </message>
    <message>
        <source>Debits [ledger]</source>
        <translation>Débitos</translation>
    </message>
    <message>
        <source>Debits · matching</source>
        <translation>Débitos · correspondentes</translation>
    </message>
    <message>
        <source>Difference %@</source>
        <translation>Diferença %@</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>Db</translation>
    </message>
    <message>
        <source>Dr %@</source>
        <translation>Db %@</translation>
    </message>
    <message>
        <source>Drafted by %@</source>
        <translation>Rascunhado por %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.</source>
        <translation>Os resultados de anos anteriores não estão lançados: o Kelvo calcula-os a partir das receitas e despesas, como o balancete e o balanço patrimonial, e soma-os aqui a esta conta. Nada muda nos seus livros.</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Editado</translation>
    </message>
    <message>
        <source>Entered by hand</source>
        <translation>Inserido manualmente</translation>
    </message>
    <message>
        <source>Entries on or before this date can’t be changed. Reopen in Settings.</source>
        <translation>Os lançamentos desta data ou anteriores não podem ser alterados. Reabra em Ajustes.</translation>
    </message>
    <message>
        <source>Equity account · normal balance is credit</source>
        <translation>Conta de patrimônio · saldo normal credor</translation>
    </message>
    <message>
        <source>Expense account · normal balance is debit</source>
        <translation>Conta de despesa · saldo normal devedor</translation>
    </message>
    <message>
        <source>Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>As contas de despesa recomeçam do zero no primeiro dia de cada exercício (%@). Os %@ de anos anteriores fazem parte do patrimônio no balanço patrimonial, não deste saldo.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Imported · %@</source>
        <translation>Importado · %@</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Includes %@ at %@</source>
        <translation>Inclui %@ a %@</translation>
    </message>
    <message>
        <source>Income account · normal balance is credit</source>
        <translation>Conta de receita · saldo normal credor</translation>
    </message>
    <message>
        <source>Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>As contas de receita recomeçam do zero no primeiro dia de cada exercício (%@). Os %@ de anos anteriores fazem parte do patrimônio no balanço patrimonial, não deste saldo.</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>Lançamento de diário</translation>
    </message>
    <message>
        <source>Journal entry · moves money between accounts, no cash</source>
        <translation>Lançamento de diário · move valores entre contas, sem dinheiro</translation>
    </message>
    <message>
        <source>Journal lines</source>
        <translation>Linhas do lançamento</translation>
    </message>
    <message>
        <source>Journals</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Liability account · normal balance is credit</source>
        <translation>Conta de passivo · saldo normal credor</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Lines [count]</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Lines dated in it will show here as they are posted.</source>
        <translation>As linhas com data neste período aparecem aqui à medida que forem lançadas.</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>Feito por %@</translation>
    </message>
    <message>
        <source>Matches Profit &amp; loss for %@</source>
        <translation>Corresponde à demonstração do resultado de %@</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>Dinheiro recebido</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>Dinheiro pago</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Net change</source>
        <translation>Variação líquida</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Sem lançamentos</translation>
    </message>
    <message>
        <source>No transactions yet</source>
        <translation>Ainda sem transações</translation>
    </message>
    <message>
        <source>Not balanced</source>
        <translation>Desequilibrado</translation>
    </message>
    <message>
        <source>Nothing matches</source>
        <translation>Nada corresponde</translation>
    </message>
    <message>
        <source>Nothing was posted between %@ and %@.</source>
        <translation>Nada foi lançado entre %@ e %@.</translation>
    </message>
    <message>
        <source>Open in General ledger · %@</source>
        <translation>Abrir no razão geral · %@</translation>
    </message>
    <message>
        <source>Open in Transactions</source>
        <translation>Abrir em Transações</translation>
    </message>
    <message>
        <source>Opened from General ledger · %@, %@. Back returns there.</source>
        <translation>Aberto a partir do razão geral · %@, %@. Voltar retorna para lá.</translation>
    </message>
    <message>
        <source>Opening · %@</source>
        <translation>Abertura · %@</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Sai</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>Conciliado</translation>
    </message>
    <message>
        <source>Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).</source>
        <translation>Registre entradas e saídas de dinheiro, ou um lançamento de diário, com Nova transação (Ctrl+Shift+N).</translation>
    </message>
    <message>
        <source>Recurring · %@</source>
        <translation>Recorrente · %@</translation>
    </message>
    <message>
        <source>Sale, payment received or deposit</source>
        <translation>Venda, pagamento recebido ou depósito</translation>
    </message>
    <message>
        <source>Search memo, number or contact</source>
        <translation>Pesquisar descrição, número ou contato</translation>
    </message>
    <message>
        <source>Search memo, number, contact, account or amount</source>
        <translation>Pesquisar descrição, número, contato, conta ou valor</translation>
    </message>
    <message>
        <source>Searching all dates</source>
        <translation>Pesquisando em todas as datas</translation>
    </message>
    <message numerus="yes">
        <source>Show %ld more lines</source>
        <translation>
            <numerusform>Mostrar mais %ld linha</numerusform>
            <numerusform>Mostrar mais %ld linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Show 1 more line</source>
        <translation>Mostrar mais 1 linha</translation>
    </message>
    <message>
        <source>Show fewer lines</source>
        <translation>Mostrar menos linhas</translation>
    </message>
    <message>
        <source>Show voided</source>
        <translation>Mostrar anulados</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Spend, bill payment or withdrawal</source>
        <translation>Despesa, pagamento de fatura de fornecedor ou saque</translation>
    </message>
    <message>
        <source>Split · %@ +%ld</source>
        <translation>Dividido · %@ +%ld</translation>
    </message>
    <message>
        <source>The search looked through every date.</source>
        <translation>A pesquisa percorreu todas as datas.</translation>
    </message>
    <message>
        <source>The search looked through every date: memo, number, contact, offset account and amount.</source>
        <translation>A pesquisa percorreu todas as datas: descrição, número, contato, contrapartida e valor.</translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation>Total de créditos</translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation>Total de débitos</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferência</translation>
    </message>
    <message>
        <source>Try another period, account or search.</source>
        <translation>Tente outro período, conta ou pesquisa.</translation>
    </message>
    <message>
        <source>Undo this change by %@</source>
        <translation>Desfazer esta alteração de %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecida</translation>
    </message>
    <message>
        <source>Voided entries stay in the books, crossed out, and don’t count.</source>
        <translation>Os lançamentos anulados ficam nos livros, riscados, e não contam.</translation>
    </message>
    <message>
        <source>Yes · statement %@</source>
        <translation>Sim · extrato de %@</translation>
    </message>
    <message>
        <source>all lines</source>
        <translation>todas as linhas</translation>
    </message>
    <message>
        <source>holds %@, shown in %@ at each entry’s rate</source>
        <translation>detém %@, mostrado em %@ à taxa de cada lançamento</translation>
    </message>
    <message>
        <source>of %@</source>
        <translation>de %@</translation>
    </message>
    <message>
        <source>starts at zero each fiscal year</source>
        <translation>começa do zero em cada exercício</translation>
    </message>
    <message>
        <source>%@ back</source>
        <translation>%@ a devolver</translation>
    </message>
    <message>
        <source>%@ billed</source>
        <translation>%@ faturado</translation>
    </message>
    <message>
        <source>%@ changed while you were editing</source>
        <translation>%@ mudou enquanto editava</translation>
    </message>
    <message>
        <source>%@ due back to you</source>
        <translation>%@ a devolver a você</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or enter a vendor credit.</source>
        <translation>%@ tem pagamentos ou notas de crédito. Você ainda pode alterar descrições, notas e datas futuras. Para alterar um valor, remova primeiro o pagamento ou registre uma nota de crédito do fornecedor.</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or issue a credit note.</source>
        <translation>%@ tem pagamentos ou notas de crédito. Você ainda pode alterar descrições, notas e datas futuras. Para alterar um valor, remova primeiro o pagamento ou emita uma nota de crédito.</translation>
    </message>
    <message>
        <source>%@ is already used</source>
        <translation>%@ já está em uso</translation>
    </message>
    <message>
        <source>%@ is owed %@</source>
        <translation>%@ tem a receber %@</translation>
    </message>
    <message>
        <source>%@ left</source>
        <translation>faltam %@</translation>
    </message>
    <message>
        <source>%@ left of %@</source>
        <translation>faltam %@ de %@</translation>
    </message>
    <message>
        <source>%@ left to pay</source>
        <translation>faltam pagar %@</translation>
    </message>
    <message>
        <source>%@ left to pay [money in]</source>
        <translation>faltam receber %@</translation>
    </message>
    <message>
        <source>%@ more than is owed</source>
        <translation>%@ a mais do que o devido</translation>
    </message>
    <message>
        <source>%@ over the total %@</source>
        <translation>%@ acima do total %@</translation>
    </message>
    <message>
        <source>%@ owed back</source>
        <translation>%@ a devolver</translation>
    </message>
    <message>
        <source>%@ owes you %@: credits came after you had paid in full. Record the refund when it reaches your bank.</source>
        <translation>%@ deve %@ a você: as notas de crédito chegaram depois que você pagou tudo. Registre o reembolso quando chegar ao seu banco.</translation>
    </message>
    <message>
        <source>%@ paid of %@</source>
        <translation>%@ pago de %@</translation>
    </message>
    <message>
        <source>%@ received of %@</source>
        <translation>%@ recebido de %@</translation>
    </message>
    <message>
        <source>%@ short of the total %@</source>
        <translation>faltam %@ para o total %@</translation>
    </message>
    <message>
        <source>%@ was already paid, so a refund is now due.</source>
        <translation>%@ já estava paga, por isso é devido um reembolso.</translation>
    </message>
    <message>
        <source>%@ was already paid, so they owe you a refund.</source>
        <translation>%@ já estava paga, por isso devem um reembolso a você.</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills</source>
        <translation>
            <numerusform>%ld fatura de fornecedor</numerusform>
            <numerusform>%ld faturas de fornecedores</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld d</source>
        <translation>%ld d</translation>
    </message>
    <message numerus="yes">
        <source>%ld days</source>
        <translation>
            <numerusform>%ld dia</numerusform>
            <numerusform>%ld dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before</source>
        <translation>
            <numerusform>%ld dia antes</numerusform>
            <numerusform>%ld dias antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days late</source>
        <translation>
            <numerusform>%ld dia de atraso</numerusform>
            <numerusform>%ld dias de atraso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days left</source>
        <translation>
            <numerusform>falta %ld dia</numerusform>
            <numerusform>faltam %ld dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay once issued</source>
        <translation>
            <numerusform>%ld dia para pagar após emissão</numerusform>
            <numerusform>%ld dias para pagar após emissão</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts</source>
        <translation>
            <numerusform>%ld rascunho</numerusform>
            <numerusform>%ld rascunhos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices</source>
        <translation>
            <numerusform>%ld fatura</numerusform>
            <numerusform>%ld faturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld open</source>
        <translation>
            <numerusform>%ld em aberto</numerusform>
            <numerusform>%ld em aberto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld pages · not saved yet</source>
        <translation>
            <numerusform>%ld página · ainda não salvo</numerusform>
            <numerusform>%ld páginas · ainda não salvo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld paid</source>
        <translation>
            <numerusform>%ld paga</numerusform>
            <numerusform>%ld pagas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quotes</source>
        <translation>
            <numerusform>%ld orçamento</numerusform>
            <numerusform>%ld orçamentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld terms</source>
        <translation>
            <numerusform>%ld parcela</numerusform>
            <numerusform>%ld parcelas</numerusform>
        </translation>
    </message>
    <message>
        <source>10% or 500</source>
        <translation>10% ou 500</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semanas</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ is due on %@.</source>
        <translation>Um lembrete amigável de que a fatura %@ de %@ vence em %@.</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ was due on %@.</source>
        <translation>Um lembrete amigável de que a fatura %@ de %@ venceu em %@.</translation>
    </message>
    <message>
        <source>A quote is the price you send before the work starts. When the customer says yes, turn it into an invoice in one click.</source>
        <translation>Um orçamento é o preço que você envia antes de começar o trabalho. Quando o cliente aceitar, transforme-o em fatura com um clique.</translation>
    </message>
    <message>
        <source>A quote isn’t in your books. When the customer says yes, turn it into an invoice.</source>
        <translation>Um orçamento não está nos seus livros. Quando o cliente aceitar, transforme-o em fatura.</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceito</translation>
    </message>
    <message>
        <source>Accepted this year</source>
        <translation>Aceitos este ano</translation>
    </message>
    <message>
        <source>Accepted · became %@</source>
        <translation>Aceito · virou %@</translation>
    </message>
    <message>
        <source>Add a line with a price first. The terms split the invoice total, so there’s nothing to split yet.</source>
        <translation>Adicione primeiro uma linha com preço. As parcelas dividem o total da fatura, por isso ainda não há nada a dividir.</translation>
    </message>
    <message>
        <source>Add discount</source>
        <translation>Adicionar desconto</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Adicionar linha</translation>
    </message>
    <message>
        <source>Add term</source>
        <translation>Adicionar parcela</translation>
    </message>
    <message>
        <source>Adds up to %@</source>
        <translation>Soma %@</translation>
    </message>
    <message>
        <source>All [invoices tab]</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>All brands</source>
        <translation>Todas as marcas</translation>
    </message>
    <message>
        <source>All customers</source>
        <translation>Todos os clientes</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>Todos os fornecedores</translation>
    </message>
    <message>
        <source>Amounts are locked</source>
        <translation>Os valores estão bloqueados</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Awaiting reply</source>
        <translation>Aguardando resposta</translation>
    </message>
    <message>
        <source>Awaiting reply · valid until %@ · %@</source>
        <translation>Aguardando resposta · válido até %@ · %@</translation>
    </message>
    <message>
        <source>Balance %@</source>
        <translation>Saldo %@</translation>
    </message>
    <message>
        <source>Bill date</source>
        <translation>Data da fatura</translation>
    </message>
    <message>
        <source>Bill each term on its date</source>
        <translation>Faturar cada parcela na sua data</translation>
    </message>
    <message>
        <source>Bill the whole amount now</source>
        <translation>Faturar o valor total agora</translation>
    </message>
    <message>
        <source>Billed</source>
        <translation>Faturado</translation>
    </message>
    <message>
        <source>Billed on %@</source>
        <translation>Faturado em %@</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Lançado</translation>
    </message>
    <message>
        <source>Booked to %@</source>
        <translation>Lançado em %@</translation>
    </message>
    <message>
        <source>Booked when issued (%@)</source>
        <translation>Lançado na emissão (%@)</translation>
    </message>
    <message>
        <source>Change in Invoice design</source>
        <translation>Alterar no design da fatura</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Limpar filtros</translation>
    </message>
    <message>
        <source>Correct an issued bill</source>
        <translation>Corrigir uma fatura de fornecedor lançada</translation>
    </message>
    <message>
        <source>Correct an issued invoice</source>
        <translation>Corrigir uma fatura emitida</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>Não foi possível excluir</translation>
    </message>
    <message>
        <source>Couldn’t issue %@</source>
        <translation>Não foi possível emitir %@</translation>
    </message>
    <message>
        <source>Couldn’t record the payment</source>
        <translation>Não foi possível registrar o pagamento</translation>
    </message>
    <message>
        <source>Couldn’t record the refund</source>
        <translation>Não foi possível registrar o reembolso</translation>
    </message>
    <message>
        <source>Couldn’t remove the payment</source>
        <translation>Não foi possível remover o pagamento</translation>
    </message>
    <message>
        <source>Couldn’t save</source>
        <translation>Não foi possível salvar</translation>
    </message>
    <message>
        <source>Couldn’t save %@</source>
        <translation>Não foi possível salvar %@</translation>
    </message>
    <message>
        <source>Couldn’t void %@</source>
        <translation>Não foi possível anular %@</translation>
    </message>
    <message>
        <source>Create an invoice, issue it to post it to your books, then record payments as they arrive.</source>
        <translation>Crie uma fatura, emita-a para lançá-la nos seus livros e registre os pagamentos à medida que chegam.</translation>
    </message>
    <message>
        <source>Create draft</source>
        <translation>Criar rascunho</translation>
    </message>
    <message>
        <source>Credit date</source>
        <translation>Data da nota</translation>
    </message>
    <message>
        <source>Credit note %@ · %@</source>
        <translation>Nota de crédito %@ · %@</translation>
    </message>
    <message>
        <source>Credit note for</source>
        <translation>Nota de crédito de</translation>
    </message>
    <message>
        <source>Credit note for %@</source>
        <translation>Nota de crédito de %@</translation>
    </message>
    <message>
        <source>Credit notes</source>
        <translation>Notas de crédito</translation>
    </message>
    <message>
        <source>Credit note…</source>
        <translation>Nota de crédito…</translation>
    </message>
    <message>
        <source>Credits %@ · %@</source>
        <translation>Credita %@ · %@</translation>
    </message>
    <message>
        <source>Credits came after it was paid in full · you owe it back</source>
        <translation>As notas de crédito chegaram após o pagamento total · você precisa devolver</translation>
    </message>
    <message>
        <source>Credits came after the invoice was paid in full. Record the refund when you send the money back.</source>
        <translation>As notas de crédito chegaram depois que a fatura foi paga. Registre o reembolso quando devolver o dinheiro.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Recusado</translation>
    </message>
    <message>
        <source>Delete draft…</source>
        <translation>Excluir rascunho…</translation>
    </message>
    <message>
        <source>Delete quote…</source>
        <translation>Excluir orçamento…</translation>
    </message>
    <message numerus="yes">
        <source>Draft · %ld days to pay once issued</source>
        <translation>
            <numerusform>Rascunho · %ld dia para pagar após emissão</numerusform>
            <numerusform>Rascunho · %ld dias para pagar após emissão</numerusform>
        </translation>
    </message>
    <message>
        <source>Draft · due %@ once entered</source>
        <translation>Rascunho · vence em %@ depois de lançada</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you enter it, so nothing is owed yet.</source>
        <translation>Rascunho. Só entra nos seus livros quando você lançá-lo, por isso ainda nada é devido.</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you issue it, so nothing is owed yet.</source>
        <translation>Rascunho. Só entra nos seus livros quando você emiti-lo, por isso ainda nada é devido.</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you enter it.</source>
        <translation>Redigido por %@. Só entra nos seus livros quando o lançar.</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t sent or in your books until you issue it.</source>
        <translation>Redigido por %@. Não é enviado nem entra nos seus livros até o emitir.</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Rascunhos</translation>
    </message>
    <message>
        <source>Due back after this</source>
        <translation>Por devolver depois disto</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Data de vencimento</translation>
    </message>
    <message>
        <source>Due in</source>
        <translation>Vence em</translation>
    </message>
    <message>
        <source>Due in 7 days</source>
        <translation>Vence em 7 dias</translation>
    </message>
    <message>
        <source>Due in 7, 15, 30 or 45 days</source>
        <translation>Vence em 7, 15, 30 ou 45 dias</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Vence hoje</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Each term is billed on its date: it becomes income and is owed then.</source>
        <translation>Cada parcela é faturada na sua data: passa então a receita e fica devida.</translation>
    </message>
    <message>
        <source>Edit %@</source>
        <translation>Editar %@</translation>
    </message>
    <message>
        <source>Edit details</source>
        <translation>Editar detalhes</translation>
    </message>
    <message>
        <source>Edit rate</source>
        <translation>Editar taxa</translation>
    </message>
    <message>
        <source>Email reminder</source>
        <translation>Lembrete por e-mail</translation>
    </message>
    <message>
        <source>Enter a bill when it arrives, then record the payment when you pay it.</source>
        <translation>Lance uma fatura de fornecedor quando chegar e depois o pagamento quando a pagar.</translation>
    </message>
    <message>
        <source>Enter bill</source>
        <translation>Lançar fatura de fornecedor</translation>
    </message>
    <message>
        <source>Enter vendor credit</source>
        <translation>Lançar nota de crédito</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>A cada</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld days</source>
        <translation>
            <numerusform>Todos os dias</numerusform>
            <numerusform>A cada %ld dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months</source>
        <translation>
            <numerusform>Todos os meses</numerusform>
            <numerusform>A cada %ld meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks</source>
        <translation>
            <numerusform>Todas as semanas</numerusform>
            <numerusform>A cada %ld semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years</source>
        <translation>
            <numerusform>Todos os anos</numerusform>
            <numerusform>A cada %ld anos</numerusform>
        </translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>A cada 2 semanas</translation>
    </message>
    <message>
        <source>Exchange gain</source>
        <translation>Ganho cambial</translation>
    </message>
    <message>
        <source>Exchange loss</source>
        <translation>Perda cambial</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expirado</translation>
    </message>
    <message>
        <source>Expired %@</source>
        <translation>Expirou em %@</translation>
    </message>
    <message>
        <source>First due</source>
        <translation>Primeiro vencimento</translation>
    </message>
    <message>
        <source>For bill</source>
        <translation>Da fatura de fornecedor</translation>
    </message>
    <message>
        <source>For goods or finished work. All income today; the terms only set when it’s paid.</source>
        <translation>Para bens ou trabalho concluído. Toda a receita hoje; as parcelas só definem quando é pago.</translation>
    </message>
    <message>
        <source>For work done over time. Each term becomes income, and is owed, on its own date.</source>
        <translation>Para trabalho feito ao longo do tempo. Cada parcela passa a receita, e fica devida, na sua data.</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Full refund</source>
        <translation>Reembolso total</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Olá,</translation>
    </message>
    <message>
        <source>If you’ve already paid, thank you, and please ignore this note.</source>
        <translation>Se já pagou, obrigado, e ignore esta mensagem.</translation>
    </message>
    <message numerus="yes">
        <source>In %ld days</source>
        <translation>
            <numerusform>Em %ld dia</numerusform>
            <numerusform>Em %ld dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Into account</source>
        <translation>Para a conta</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Emitir</translation>
    </message>
    <message>
        <source>Issue as %@</source>
        <translation>Emitir como %@</translation>
    </message>
    <message>
        <source>Issue credit note</source>
        <translation>Emitir nota de crédito</translation>
    </message>
    <message>
        <source>Issued before these books started, so it’s part of the opening balances.</source>
        <translation>Emitida antes do início destes livros, por isso faz parte dos saldos iniciais.</translation>
    </message>
    <message>
        <source>Issued, then voided</source>
        <translation>Emitida e depois anulada</translation>
    </message>
    <message>
        <source>It lowers what %@ owes on %@; it isn’t money in or out.</source>
        <translation>Reduz o que %@ deve em %@; não é dinheiro que entra nem sai.</translation>
    </message>
    <message>
        <source>It lowers what you owe %@ on %@; it isn’t money in or out.</source>
        <translation>Reduz o que você deve a %@ em %@; não é dinheiro que entra nem sai.</translation>
    </message>
    <message>
        <source>Its bank entry %@ in %@ is voided, and %@ shows the amount as due again. Undo it from Activity if this was a mistake.</source>
        <translation>Seu lançamento bancário %@ em %@ é anulado e %@ volta a mostrar o valor como devido. Desfaça em Atividade se foi um engano.</translation>
    </message>
    <message>
        <source>Its entry is voided and the credit comes off the document it reduced. A voided document can’t be issued again.</source>
        <translation>O lançamento é anulado e o crédito sai do documento que reduzia. Um documento anulado não pode ser emitido de novo.</translation>
    </message>
    <message>
        <source>Its entry is voided, so it drops out of the books. A voided document can’t be issued again; create a new one instead.</source>
        <translation>O lançamento é anulado e sai dos livros. Um documento anulado não pode ser emitido de novo; crie um novo.</translation>
    </message>
    <message>
        <source>Journal entry %@</source>
        <translation>Lançamento %@</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language and currency come from %@’s contact.</source>
        <translation>O idioma e a moeda vêm do contato de %@.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Left after this payment</source>
        <translation>Restante após este pagamento</translation>
    </message>
    <message>
        <source>Left to collect</source>
        <translation>Por cobrar</translation>
    </message>
    <message>
        <source>Left to collect now</source>
        <translation>Por cobrar agora</translation>
    </message>
    <message>
        <source>Left to collect · due %@ · %@</source>
        <translation>Por cobrar · vence em %@ · %@</translation>
    </message>
    <message>
        <source>Left to pay now</source>
        <translation>A pagar agora</translation>
    </message>
    <message>
        <source>Left to pay · due %@ · %@</source>
        <translation>A pagar · vence em %@ · %@</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Made by %@ · you can undo it in Activity</source>
        <translation>Feito por %@ · você pode desfazer em Atividade</translation>
    </message>
    <message>
        <source>Mark declined</source>
        <translation>Marcar como recusado</translation>
    </message>
    <message>
        <source>Marks %@ paid</source>
        <translation>Marca %@ como paga</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimalista</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>New quote</source>
        <translation>Novo orçamento</translation>
    </message>
    <message>
        <source>No bills match</source>
        <translation>Nenhuma fatura de fornecedor corresponde</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>Ainda não há faturas de fornecedor</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>Sem cliente</translation>
    </message>
    <message>
        <source>No drafts. A new document stays a draft until you issue it.</source>
        <translation>Sem rascunhos. Um documento novo fica em rascunho até o emitir.</translation>
    </message>
    <message>
        <source>No invoices match</source>
        <translation>Nenhuma fatura corresponde</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Ainda não há faturas</translation>
    </message>
    <message>
        <source>No payments yet</source>
        <translation>Ainda não há pagamentos</translation>
    </message>
    <message>
        <source>No quotes yet</source>
        <translation>Ainda não há orçamentos</translation>
    </message>
    <message>
        <source>No rate for this date yet. Type how many %@ make one %@.</source>
        <translation>Ainda não há taxa para esta data. Digite quantos %@ equivalem a um %@.</translation>
    </message>
    <message>
        <source>No vendor</source>
        <translation>Sem fornecedor</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Note on the bill</source>
        <translation>Nota da fatura de fornecedor</translation>
    </message>
    <message>
        <source>Note on the invoice</source>
        <translation>Nota na fatura</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Nada aqui</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Number it on issue</source>
        <translation>Numerar na emissão</translation>
    </message>
    <message>
        <source>One invoice paid in parts. Each term has its own due date, so a late term is flagged on its own.</source>
        <translation>Uma fatura paga em partes. Cada parcela tem seu vencimento, por isso uma parcela em atraso é sinalizada à parte.</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>Abrir %@</translation>
    </message>
    <message>
        <source>Optional, e.g. payment details</source>
        <translation>Opcional, p. ex. dados de pagamento</translation>
    </message>
    <message>
        <source>Optional, e.g. the customer’s purchase order</source>
        <translation>Opcional, p. ex. o pedido de compra do cliente</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Em aberto</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Em atraso</translation>
    </message>
    <message>
        <source>Paid %@</source>
        <translation>Paga em %@</translation>
    </message>
    <message>
        <source>Paid [tab]</source>
        <translation>Pagas</translation>
    </message>
    <message>
        <source>Paid at this rate</source>
        <translation>Pago a esta taxa</translation>
    </message>
    <message>
        <source>Paid from</source>
        <translation>Pago a partir de</translation>
    </message>
    <message>
        <source>Paid in full</source>
        <translation>Paga integralmente</translation>
    </message>
    <message>
        <source>Paid in full on %@</source>
        <translation>Paga integralmente em %@</translation>
    </message>
    <message>
        <source>Paid last 30 days</source>
        <translation>Pago nos últimos 30 dias</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>Pago em</translation>
    </message>
    <message>
        <source>Paid · %@</source>
        <translation>Paga · %@</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Part paid · %@ left</source>
        <translation>Paga em parte · faltam %@</translation>
    </message>
    <message>
        <source>Pay all</source>
        <translation>Pagar tudo</translation>
    </message>
    <message>
        <source>Pay all [money in]</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagamentos</translation>
    </message>
    <message>
        <source>Payments and credits</source>
        <translation>Pagamentos e créditos</translation>
    </message>
    <message>
        <source>Preview at full size</source>
        <translation>Pré-visualizar em tamanho real</translation>
    </message>
    <message>
        <source>Preview credit note</source>
        <translation>Pré-visualizar nota de crédito</translation>
    </message>
    <message>
        <source>Preview invoice</source>
        <translation>Pré-visualizar fatura</translation>
    </message>
    <message>
        <source>Preview quote</source>
        <translation>Pré-visualizar orçamento</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Prints in</source>
        <translation>Impresso em</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Quote made</source>
        <translation>Orçamento criado</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Orçamentos</translation>
    </message>
    <message>
        <source>Rate · %@ per %@</source>
        <translation>Taxa · %@ por %@</translation>
    </message>
    <message>
        <source>Reason on the credit note</source>
        <translation>Motivo na nota de crédito</translation>
    </message>
    <message>
        <source>Received at this rate</source>
        <translation>Recebido a esta taxa</translation>
    </message>
    <message>
        <source>Received into</source>
        <translation>Recebido em</translation>
    </message>
    <message>
        <source>Received on</source>
        <translation>Recebido a</translation>
    </message>
    <message>
        <source>Received · %@</source>
        <translation>Recebido · %@</translation>
    </message>
    <message>
        <source>Record it</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Record refund to %@</source>
        <translation>Registrar reembolso a %@</translation>
    </message>
    <message>
        <source>Recurring · %ld</source>
        <translation>Recorrentes · %ld</translation>
    </message>
    <message>
        <source>Ref %@</source>
        <translation>Ref. %@</translation>
    </message>
    <message>
        <source>Reference or PO number</source>
        <translation>Referência ou n.º do pedido</translation>
    </message>
    <message>
        <source>Refund due now</source>
        <translation>Reembolso devido agora</translation>
    </message>
    <message>
        <source>Refund due to you</source>
        <translation>Reembolso a seu favor</translation>
    </message>
    <message>
        <source>Refund due · you owe this back</source>
        <translation>Reembolso devido · você precisa devolver este valor</translation>
    </message>
    <message>
        <source>Refund · %@</source>
        <translation>Reembolso · %@</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>Reminder: %@ due %@</source>
        <translation>Lembrete: %@ vence em %@</translation>
    </message>
    <message>
        <source>Remove payment</source>
        <translation>Remover pagamento</translation>
    </message>
    <message>
        <source>Remove refund</source>
        <translation>Remover reembolso</translation>
    </message>
    <message>
        <source>Remove the payment of %@?</source>
        <translation>Remover o pagamento de %@?</translation>
    </message>
    <message>
        <source>Remove the refund of %@?</source>
        <translation>Remover o reembolso de %@?</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message>
        <source>Repeat this bill…</source>
        <translation>Repetir esta fatura de fornecedor…</translation>
    </message>
    <message>
        <source>Repeat this invoice…</source>
        <translation>Repetir esta fatura…</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Recorrente</translation>
    </message>
    <message>
        <source>Repeating bills · next 30 days</source>
        <translation>Faturas de fornecedores recorrentes · próximos 30 dias</translation>
    </message>
    <message>
        <source>Repeating payments that aren’t bills, like payroll (%@ a month), live in Recurring.</source>
        <translation>Os pagamentos recorrentes que não são faturas de fornecedores, como a folha de pagamento (%@ por mês), estão em Recorrentes.</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Save &amp; enter</source>
        <translation>Salvar e lançar</translation>
    </message>
    <message>
        <source>Save &amp; issue</source>
        <translation>Salvar e emitir</translation>
    </message>
    <message>
        <source>Save &amp; issue as %@</source>
        <translation>Salvar e emitir como %@</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Save correction</source>
        <translation>Salvar correção</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>Salvar rascunho</translation>
    </message>
    <message>
        <source>Save mine</source>
        <translation>Salvar a minha</translation>
    </message>
    <message>
        <source>Save quote</source>
        <translation>Salvar orçamento</translation>
    </message>
    <message>
        <source>Saved as a draft. Enter it to post it to your books.</source>
        <translation>Salvo como rascunho. Lance-o para registrá-lo nos seus livros.</translation>
    </message>
    <message>
        <source>Saved as a draft. Issue it to post it to your books.</source>
        <translation>Salvo como rascunho. Emita-o para registrá-lo nos seus livros.</translation>
    </message>
    <message>
        <source>Saving posts a corrected entry and voids the old one. %@ keeps its number, and you can undo it from Activity. The PDF updates too.</source>
        <translation>Ao salvar, é feito um lançamento corrigido e o antigo é anulado. %@ mantém o número e você pode desfazer em Atividade. O PDF também é atualizado.</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Agendado</translation>
    </message>
    <message>
        <source>Settles %@</source>
        <translation>Liquida %@</translation>
    </message>
    <message>
        <source>Someone else saved a change to it after you opened this editor. Save yours over it, or cancel and look at their change first.</source>
        <translation>Outra pessoa salvou uma alteração depois que você abriu este editor. Salve a sua por cima, ou cancele e veja primeiro a alteração dela.</translation>
    </message>
    <message>
        <source>Split into payments</source>
        <translation>Dividir em pagamentos</translation>
    </message>
    <message>
        <source>Spread evenly</source>
        <translation>Distribuir igualmente</translation>
    </message>
    <message>
        <source>Still owed after</source>
        <translation>Ainda devido depois</translation>
    </message>
    <message>
        <source>Takes money off %@. Up to %@ can be credited; if more was paid, a refund becomes due.</source>
        <translation>Desconta em %@. Até %@ pode ser creditado; se foi pago mais, fica devido um reembolso.</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Imposto</translation>
    </message>
    <message>
        <source>Term %ld of %ld · due %@ · %@</source>
        <translation>Parcela %ld de %ld · vence em %@ · %@</translation>
    </message>
    <message>
        <source>The whole amount was billed when issued; the terms set when it’s paid.</source>
        <translation>O valor total foi faturado na emissão; as parcelas definem quando é pago.</translation>
    </message>
    <message>
        <source>This payment</source>
        <translation>Este pagamento</translation>
    </message>
    <message>
        <source>This refund</source>
        <translation>Este reembolso</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>A cobrar</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>A pagar</translation>
    </message>
    <message>
        <source>Total %@</source>
        <translation>Total %@</translation>
    </message>
    <message>
        <source>Try another name, number or filter.</source>
        <translation>Tente outro nome, número ou filtro.</translation>
    </message>
    <message>
        <source>Turn into invoice</source>
        <translation>Converter em fatura</translation>
    </message>
    <message>
        <source>Type 10% for a percentage, or an amount off the line.</source>
        <translation>Digite 10% para uma porcentagem, ou um valor a descontar da linha.</translation>
    </message>
    <message>
        <source>Type a number</source>
        <translation>Digite um número</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Unpaid [tab]</source>
        <translation>Em aberto</translation>
    </message>
    <message>
        <source>Vendor credit %@ · %@</source>
        <translation>Nota de crédito do fornecedor %@ · %@</translation>
    </message>
    <message>
        <source>Vendor credit for %@</source>
        <translation>Nota de crédito do fornecedor de %@</translation>
    </message>
    <message>
        <source>Vendor credit · takes %@ off %@</source>
        <translation>Nota de crédito do fornecedor · desconta %@ de %@</translation>
    </message>
    <message>
        <source>Vendor credits</source>
        <translation>Notas de crédito de fornecedores</translation>
    </message>
    <message>
        <source>Vendor credit…</source>
        <translation>Nota de crédito do fornecedor…</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Void %@?</source>
        <translation>Anular %@?</translation>
    </message>
    <message>
        <source>Voided · not owed, not in your books</source>
        <translation>Anulada · não devida, fora dos seus livros</translation>
    </message>
    <message>
        <source>Voided · “%@”. It stays here, crossed out, and doesn’t count.</source>
        <translation>Anulada · “%@”. Fica aqui, riscada, e não conta.</translation>
    </message>
    <message>
        <source>Voided. It stays here, crossed out, and doesn’t count.</source>
        <translation>Anulada. Fica aqui, riscada, e não conta.</translation>
    </message>
    <message>
        <source>Void…</source>
        <translation>Anular…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>What it’s for</source>
        <translation>Para que é</translation>
    </message>
    <message>
        <source>Will be %@ on issue</source>
        <translation>Será %@ na emissão</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>a rate you typed</source>
        <translation>uma taxa que escreveu</translation>
    </message>
    <message>
        <source>back to you</source>
        <translation>a devolver a você</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>e.g. Deposit</source>
        <translation>ex.: Sinal</translation>
    </message>
    <message>
        <source>e.g. Hours not delivered in October</source>
        <translation>ex.: Horas não prestadas em outubro</translation>
    </message>
    <message numerus="yes">
        <source>expired %ld days ago</source>
        <translation>
            <numerusform>expirou há %ld dia</numerusform>
            <numerusform>expirou há %ld dias</numerusform>
        </translation>
    </message>
    <message>
        <source>from your rates of %@</source>
        <translation>das suas taxas de %@</translation>
    </message>
    <message numerus="yes">
        <source>in %ld days</source>
        <translation>
            <numerusform>em %ld dia</numerusform>
            <numerusform>em %ld dias</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 day</source>
        <translation>em 1 dia</translation>
    </message>
    <message>
        <source>issued %@</source>
        <translation>emitida em %@</translation>
    </message>
    <message>
        <source>last day</source>
        <translation>último dia</translation>
    </message>
    <message>
        <source>less %@</source>
        <translation>menos %@</translation>
    </message>
    <message>
        <source>made %@</source>
        <translation>criado em %@</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>not in totals</source>
        <translation>fora dos totais</translation>
    </message>
    <message>
        <source>not in your books</source>
        <translation>fora dos seus livros</translation>
    </message>
    <message>
        <source>of %@ left</source>
        <translation>de %@ restantes</translation>
    </message>
    <message>
        <source>owed back to them</source>
        <translation>a devolver a eles</translation>
    </message>
    <message>
        <source>paid in full</source>
        <translation>paga integralmente</translation>
    </message>
    <message>
        <source>same day</source>
        <translation>no mesmo dia</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>liquidado</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoje</translation>
    </message>
    <message>
        <source>turned into %@</source>
        <translation>convertido em %@</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unidade</translation>
    </message>
    <message numerus="yes">
        <source>valid %ld more days</source>
        <translation>
            <numerusform>válido mais %ld dia</numerusform>
            <numerusform>válido mais %ld dias</numerusform>
        </translation>
    </message>
    <message>
        <source>valid 1 more day</source>
        <translation>válido mais 1 dia</translation>
    </message>
    <message>
        <source>valid until today</source>
        <translation>válido até hoje</translation>
    </message>
    <message>
        <source>≈ %@ at %@ · rate of %@</source>
        <translation>≈ %@ a %@ · taxa de %@</translation>
    </message>
    <message>
        <source>Search customer, number or reference</source>
        <translation>Pesquisar cliente, número ou referência</translation>
    </message>
    <message>
        <source>Search vendor, number or description</source>
        <translation>Pesquisar fornecedor, número ou descrição</translation>
    </message>
    <message>
        <source>%@ belongs to %@. Change it there.</source>
        <translation>%@ pertence a %@. Altere-o lá.</translation>
    </message>
    <message>
        <source>%@ changed</source>
        <translation>%@ alterado</translation>
    </message>
    <message>
        <source>%@ changed while you were editing it</source>
        <translation>%@ mudou enquanto você o editava</translation>
    </message>
    <message>
        <source>%@ has %@ open for %@, due %@.</source>
        <translation>%1$@ tem %2$@ em aberto de %3$@, com vencimento em %4$@.</translation>
    </message>
    <message>
        <source>%@ is already in the books. Edit it, or void it, from Transactions.</source>
        <translation>%@ já está nos livros. Edite-o ou anule-o em Transações.</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Its amount, date and bank account can’t change unless that reconciliation is reopened.</source>
        <translation>%@ está conciliado com o extrato bancário de %@. O valor, a data e a conta bancária só podem mudar se essa conciliação for reaberta.</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Reopen that reconciliation before voiding it.</source>
        <translation>%@ está conciliado com o extrato bancário de %@. Reabra essa conciliação antes de anulá-lo.</translation>
    </message>
    <message>
        <source>%@ is the payment of a filed tax return. Change it on Taxes.</source>
        <translation>%@ é o pagamento de uma declaração fiscal entregue. Altere-o em Impostos.</translation>
    </message>
    <message>
        <source>%@ isn’t recorded in the books. Edit or post it as a draft.</source>
        <translation>%@ não está registrado nos livros. Edite-o ou lance-o como rascunho.</translation>
    </message>
    <message>
        <source>%@ left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>%@ saiu dos livros depois que este editor foi aberto. Salvar coloca de volta o que você digitou aqui.</translation>
    </message>
    <message>
        <source>%@ was made by a trade on Investments. Change the trade there.</source>
        <translation>%@ foi criado por uma operação em Investimentos. Altere a operação lá.</translation>
    </message>
    <message>
        <source>%@ was removed while you were editing it</source>
        <translation>%@ foi removido enquanto você o editava</translation>
    </message>
    <message>
        <source>%@ was voided with its invoice, payment or trade, so it comes back from there.</source>
        <translation>%@ foi anulado junto com a fatura, o pagamento ou a operação, por isso volta a partir de lá.</translation>
    </message>
    <message numerus="yes">
        <source>%ld bytes</source>
        <translation>
            <numerusform>%ld byte</numerusform>
            <numerusform>%ld bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes</source>
        <translation>
            <numerusform>%ld alteração</numerusform>
            <numerusform>%ld alterações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld earlier changes in Activity</source>
        <translation>
            <numerusform>%ld alteração anterior em Atividade</numerusform>
            <numerusform>%ld alterações anteriores em Atividade</numerusform>
        </translation>
    </message>
    <message>
        <source>A draft. It isn’t in your books until you post it.</source>
        <translation>Um rascunho. Ele não está nos seus livros até você lançá-lo.</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Adicionar categoria</translation>
    </message>
    <message>
        <source>Already in your books. Saving updates balances and reports and keeps the old version in History, so you can undo it.</source>
        <translation>Já está nos seus livros. Salvar atualiza saldos e relatórios e mantém a versão antiga no histórico, para que você possa desfazer.</translation>
    </message>
    <message>
        <source>Amount includes tax</source>
        <translation>O valor inclui imposto</translation>
    </message>
    <message>
        <source>Another change reached %@ after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>Outra alteração chegou a %@ depois que este editor foi aberto, de um agente, de um desfazer ou de outro programa. Salvar a substitui pelo que você digitou aqui.</translation>
    </message>
    <message>
        <source>Attach file…</source>
        <translation>Anexar arquivo…</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <source>Balanced · debits %@ = credits %@</source>
        <translation>Equilibrado · débitos %@ = créditos %@</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Change rate</source>
        <translation>Alterar taxa</translation>
    </message>
    <message>
        <source>Changed by %@</source>
        <translation>Alterado por %@</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>Alterado por você</translation>
    </message>
    <message>
        <source>Changed your mind? Restore it from the entry, or undo it in Activity.</source>
        <translation>Mudou de ideia? Restaure-o no lançamento ou desfaça em Atividade.</translation>
    </message>
    <message>
        <source>Check the amounts and rates.</source>
        <translation>Verifique os valores e as taxas.</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>Escolha uma categoria.</translation>
    </message>
    <message>
        <source>Choose an account for the fee.</source>
        <translation>Escolha uma conta para a tarifa.</translation>
    </message>
    <message>
        <source>Choose category</source>
        <translation>Escolha a categoria</translation>
    </message>
    <message>
        <source>Choose receipts, PDFs or other files to keep with this record</source>
        <translation>Escolha recibos, PDFs ou outros arquivos para manter com este registro</translation>
    </message>
    <message>
        <source>Choose the account the money leaves.</source>
        <translation>Escolha a conta de onde o dinheiro sai.</translation>
    </message>
    <message>
        <source>Choose the bank account.</source>
        <translation>Escolha a conta bancária.</translation>
    </message>
    <message>
        <source>Choose where the money goes.</source>
        <translation>Escolha para onde o dinheiro vai.</translation>
    </message>
    <message>
        <source>Couldn’t attach</source>
        <translation>Não foi possível anexar</translation>
    </message>
    <message>
        <source>Couldn’t copy the entry</source>
        <translation>Não foi possível copiar o lançamento</translation>
    </message>
    <message>
        <source>Couldn’t post the entry</source>
        <translation>Não foi possível lançar</translation>
    </message>
    <message>
        <source>Couldn’t remove</source>
        <translation>Não foi possível remover</translation>
    </message>
    <message>
        <source>Couldn’t restore the entry</source>
        <translation>Não foi possível restaurar o lançamento</translation>
    </message>
    <message>
        <source>Couldn’t save the changes</source>
        <translation>Não foi possível salvar as alterações</translation>
    </message>
    <message>
        <source>Couldn’t save the draft</source>
        <translation>Não foi possível salvar o rascunho</translation>
    </message>
    <message>
        <source>Couldn’t void the entry</source>
        <translation>Não foi possível anular o lançamento</translation>
    </message>
    <message>
        <source>Debits must equal credits. Foreign-currency lines use the rate you enter.</source>
        <translation>Os débitos devem ser iguais aos créditos. Linhas em moeda estrangeira usam a taxa que você digitar.</translation>
    </message>
    <message>
        <source>Delete draft</source>
        <translation>Excluir rascunho</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you post it.</source>
        <translation>Redigido por %@. Ele não está nos seus livros até você lançá-lo.</translation>
    </message>
    <message>
        <source>Drop more files here</source>
        <translation>Solte mais arquivos aqui</translation>
    </message>
    <message>
        <source>Drop receipts or PDFs here</source>
        <translation>Solte recibos ou PDFs aqui</translation>
    </message>
    <message>
        <source>Drop to attach</source>
        <translation>Solte para anexar</translation>
    </message>
    <message>
        <source>Enter an amount for each category.</source>
        <translation>Digite um valor para cada categoria.</translation>
    </message>
    <message>
        <source>Enter an amount.</source>
        <translation>Digite um valor.</translation>
    </message>
    <message>
        <source>Enter the amount received.</source>
        <translation>Digite o valor recebido.</translation>
    </message>
    <message>
        <source>Enter the exchange rate.</source>
        <translation>Digite a taxa de câmbio.</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source>Fee account</source>
        <translation>Conta da tarifa</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Fill in the amount and accounts to see the journal lines.</source>
        <translation>Preencha o valor e as contas para ver as linhas do lançamento.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>From your rates for this date. Change it to match your bank.</source>
        <translation>Das suas taxas para esta data. Altere-a para coincidir com o seu banco.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Holds %@</source>
        <translation>Contém %@</translation>
    </message>
    <message>
        <source>It stays in Transactions, crossed out. It stops counting in your balances and reports.</source>
        <translation>Ele fica em Transações, riscado. Deixa de contar nos seus saldos e relatórios.</translation>
    </message>
    <message>
        <source>It was booked as an expense when the bill was entered. Recording this as an expense again would count it twice.</source>
        <translation>Foi registrado como despesa quando a fatura de fornecedor foi lançada. Registrá-lo de novo como despesa o contaria duas vezes.</translation>
    </message>
    <message>
        <source>It was booked as income when the invoice was issued. Recording this as income again would count the sale twice.</source>
        <translation>Foi registrado como receita quando a fatura foi emitida. Registrá-lo de novo como receita contaria a venda duas vezes.</translation>
    </message>
    <message>
        <source>It’s no longer kept with this record. The file stays in the attachments folder, and you can undo this from Activity.</source>
        <translation>Ele não fica mais guardado com este registro. O arquivo continua na pasta de anexos, e você pode desfazer isso em Atividade.</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Keep as expense</source>
        <translation>Manter como despesa</translation>
    </message>
    <message>
        <source>Keep as income</source>
        <translation>Manter como receita</translation>
    </message>
    <message>
        <source>Last time: %@</source>
        <translation>Da última vez: %@</translation>
    </message>
    <message>
        <source>Left to allocate: %@</source>
        <translation>Falta alocar: %@</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@, so the amount, date and bank account stay as they are. Category, contact and description can still change.</source>
        <translation>Conciliado com o extrato bancário de %@, por isso o valor, a data e a conta bancária ficam como estão. A categoria, o contato e a descrição ainda podem mudar.</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@. Category, contact and description can still change; to change the amount, reopen that reconciliation.</source>
        <translation>Conciliado com o extrato bancário de %@. A categoria, o contato e a descrição ainda podem mudar; para alterar o valor, reabra essa conciliação.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memorando</translation>
    </message>
    <message>
        <source>Not income or expense: it moves money between your accounts</source>
        <translation>Nem receita nem despesa: move dinheiro entre as suas contas</translation>
    </message>
    <message>
        <source>Open Investments</source>
        <translation>Abrir Investimentos</translation>
    </message>
    <message>
        <source>Open Taxes</source>
        <translation>Abrir Impostos</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outras</translation>
    </message>
    <message>
        <source>Paid into</source>
        <translation>Recebido em</translation>
    </message>
    <message>
        <source>Pick two different accounts.</source>
        <translation>Escolha duas contas diferentes.</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Lançar</translation>
    </message>
    <message>
        <source>Post entry</source>
        <translation>Lançar rascunho</translation>
    </message>
    <message>
        <source>Rate %@ %@ per %@, from the two amounts</source>
        <translation>Taxa %@ %@ por %@, a partir dos dois valores</translation>
    </message>
    <message>
        <source>Record a correction</source>
        <translation>Registrar uma correção</translation>
    </message>
    <message>
        <source>Record as payment for %@</source>
        <translation>Registrar como pagamento de %@</translation>
    </message>
    <message>
        <source>Recorded by %@</source>
        <translation>Registrado por %@</translation>
    </message>
    <message>
        <source>Recorded by a trade on Investments. Edit or delete the trade there.</source>
        <translation>Registrado por uma operação em Investimentos. Edite ou exclua a operação lá.</translation>
    </message>
    <message>
        <source>Recorded by you</source>
        <translation>Registrado por você</translation>
    </message>
    <message>
        <source>Remove “%@”?</source>
        <translation>Remover “%@”?</translation>
    </message>
    <message>
        <source>Removed by %@</source>
        <translation>Removido por %@</translation>
    </message>
    <message>
        <source>Removed by you</source>
        <translation>Removido por você</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Remover…</translation>
    </message>
    <message>
        <source>Reopen period…</source>
        <translation>Reabrir período…</translation>
    </message>
    <message>
        <source>Reopen the reconciliation that matched it before voiding.</source>
        <translation>Reabra a conciliação que o conciliou antes de anulá-lo.</translation>
    </message>
    <message>
        <source>Restored by %@</source>
        <translation>Restaurado por %@</translation>
    </message>
    <message>
        <source>Restored by you</source>
        <translation>Restaurado por você</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Salvar mesmo assim</translation>
    </message>
    <message>
        <source>Save the books to a file before attaching files.</source>
        <translation>Salve os livros em um arquivo antes de anexar arquivos.</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Split across categories</source>
        <translation>Dividir entre categorias</translation>
    </message>
    <message>
        <source>Split adds up: %@ · nothing left to allocate</source>
        <translation>A divisão fecha: %@ · nada a alocar</translation>
    </message>
    <message>
        <source>Taken from the From account</source>
        <translation>Descontada da conta de origem</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change %@, or record a correction after it.</source>
        <translation>Os livros estão fechados até %@. Reabra o período para alterar %@ ou registre uma correção depois dele.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change this, or record a correction dated after it.</source>
        <translation>Os livros estão fechados até %@. Reabra o período para alterar isto ou registre uma correção com data posterior.</translation>
    </message>
    <message>
        <source>The categories come to %@ more than the amount</source>
        <translation>As categorias somam %@ a mais que o valor</translation>
    </message>
    <message>
        <source>They receive</source>
        <translation>Eles recebem</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the bill.</source>
        <translation>Este é um pagamento de %@. Altere ou remova-o na fatura de fornecedor.</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the invoice.</source>
        <translation>Este é um pagamento de %@. Altere ou remova-o na fatura.</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the bill.</source>
        <translation>Isto é lançado por %@. Altere-o na fatura de fornecedor.</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the invoice.</source>
        <translation>Isto é lançado por %@. Altere-o na fatura.</translation>
    </message>
    <message>
        <source>This pays a filed tax return. Change it on Taxes.</source>
        <translation>Isto paga uma declaração fiscal entregue. Altere-o em Impostos.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Total in %@</source>
        <translation>Total em %@</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Desfeitas</translation>
    </message>
    <message>
        <source>Void %@ · %@?</source>
        <translation>Anular %@ · %@?</translation>
    </message>
    <message>
        <source>Void entry…</source>
        <translation>Anular lançamento…</translation>
    </message>
    <message>
        <source>Voided by %@</source>
        <translation>Anulado por %@</translation>
    </message>
    <message>
        <source>Voided by you</source>
        <translation>Anulado por você</translation>
    </message>
    <message>
        <source>Voided on %@ · “%@”. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>Anulado em %@ · “%@”. Fica riscado e não conta em saldos nem relatórios.</translation>
    </message>
    <message>
        <source>Voided on %@. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>Anulado em %@. Fica riscado e não conta em saldos nem relatórios.</translation>
    </message>
    <message>
        <source>Voided with its invoice, payment or trade. It doesn’t count in balances or reports.</source>
        <translation>Anulado com a fatura, o pagamento ou a operação. Não conta em saldos nem relatórios.</translation>
    </message>
    <message>
        <source>Voided.%@ It doesn’t count in balances or reports. Restore it to put it back.</source>
        <translation>Anulado.%@ Não conta em saldos nem relatórios. Restaure-o para trazê-lo de volta.</translation>
    </message>
    <message>
        <source>Why (optional)</source>
        <translation>Por quê (opcional)</translation>
    </message>
    <message>
        <source>Will post</source>
        <translation>Será lançado</translation>
    </message>
    <message>
        <source>You send</source>
        <translation>Você envia</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>a %@</translation>
    </message>
    <message>
        <source>e.g. Charged twice, refunded</source>
        <translation>ex.: Cobrado duas vezes, reembolsado</translation>
    </message>
    <message>
        <source>e.g. Convert USD → IDR</source>
        <translation>ex.: Converter USD → BRL</translation>
    </message>
    <message>
        <source>e.g. Office rent — November</source>
        <translation>ex.: Aluguel do escritório — novembro</translation>
    </message>
    <message>
        <source>e.g. Stripe payout</source>
        <translation>ex.: Repasse da Stripe</translation>
    </message>
    <message>
        <source>into %@</source>
        <translation>em %@</translation>
    </message>
    <message>
        <source>out of %@</source>
        <translation>de %@</translation>
    </message>
    <message>
        <source>rate of %@ from your rates</source>
        <translation>taxa de %@ das suas taxas</translation>
    </message>
    <message>
        <source>rate you entered</source>
        <translation>taxa digitada por você</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>hoje %@</translation>
    </message>
    <message>
        <source>“%@” isn’t in the attachments folder next to these books.</source>
        <translation>“%@” não está na pasta de anexos ao lado destes livros.</translation>
    </message>
    <message>
        <source>%@ %@</source>
        <translation>%@ %@</translation>
    </message>
    <message>
        <source>%@ declined this request. Try rewording it, or use another model.</source>
        <translation>%@ recusou este pedido. Tente reformulá-lo ou use outro modelo.</translation>
    </message>
    <message>
        <source>%@ didn’t return an analysis. Try again.</source>
        <translation>%@ não devolveu nenhuma análise. Tente novamente.</translation>
    </message>
    <message>
        <source>%@ doesn’t offer %@ any more. Pick another model at the bottom of the chat.</source>
        <translation>%@ já não disponibiliza %@. Escolha outro modelo na parte inferior do chat.</translation>
    </message>
    <message>
        <source>%@ exited without a reply. Make sure you’re signed in (run `%@` once in a terminal).</source>
        <translation>%@ terminou sem responder. Confirme que você fez login (execute `%@` uma vez em um terminal).</translation>
    </message>
    <message>
        <source>%@ has reached its monthly limit. Raise it in Settings → AI agents, or choose another model.</source>
        <translation>%@ atingiu o limite mensal. Aumente-o em Ajustes → Agentes de IA ou escolha outro modelo.</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or choose the other app.</source>
        <translation>%@ não está instalado. Instale-o e faça login, ou escolha o outro app.</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or connect another AI app from AI agents.</source>
        <translation>%@ não está instalado. Instale-o e faça login, ou conecte outro app de IA em Agentes de IA.</translation>
    </message>
    <message>
        <source>%@ so far, across every model you chat with in Kelvo. Limits per key are set in Chat models.</source>
        <translation>%@ até agora, em todos os modelos com que você conversa no Kelvo. Os limites por chave são definidos em Modelos do chat.</translation>
    </message>
    <message>
        <source>%@ this month</source>
        <translation>%@ este mês</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ · models</source>
        <translation>%@ · modelos</translation>
    </message>
    <message>
        <source>%@%% of weekly limit</source>
        <translation>%@%% do limite semanal</translation>
    </message>
    <message>
        <source>%@ of weekly limit</source>
        <translation>%@ do limite semanal</translation>
    </message>
    <message numerus="yes">
        <source>%ld messages</source>
        <translation>
            <numerusform>%ld mensagem</numerusform>
            <numerusform>%ld mensagens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld models</source>
        <translation>
            <numerusform>%ld modelo</numerusform>
            <numerusform>%ld modelos</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld chosen</source>
        <translation>%ld de %ld escolhidos</translation>
    </message>
    <message numerus="yes">
        <source>%ld replies have no price</source>
        <translation>
            <numerusform>%ld resposta sem preço</numerusform>
            <numerusform>%ld respostas sem preço</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld reply has no price</source>
        <translation>%ld resposta não tem preço</translation>
    </message>
    <message>
        <source>%ld undone</source>
        <translation>%ld desfeitos</translation>
    </message>
    <message numerus="yes">
        <source>(Stopped after %ld steps. Ask again to carry on.)</source>
        <translation>
            <numerusform>(Parou após %ld passo. Pergunte de novo para continuar.)</numerusform>
            <numerusform>(Parou após %ld passos. Pergunte de novo para continuar.)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The reply was cut off at its length limit.)</source>
        <translation>(A resposta foi cortada no limite de comprimento.)</translation>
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
        <translation>Um fornecedor pequeno ou privado também serve: escolha Outro fornecedor e copie o endereço, o formato e a chave da documentação dele.</translation>
    </message>
    <message>
        <source>AI agents</source>
        <translation>Agentes de IA</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>IA para o chat</translation>
    </message>
    <message>
        <source>API format</source>
        <translation>Formato da API</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Chave de API</translation>
    </message>
    <message>
        <source>API key · limit %@</source>
        <translation>Chave de API · limite %@</translation>
    </message>
    <message>
        <source>API key · no limit</source>
        <translation>Chave de API · sem limite</translation>
    </message>
    <message>
        <source>API keys · pay per use</source>
        <translation>Chaves de API · pagamento por uso</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add AI provider</source>
        <translation>Adicionar fornecedor de IA</translation>
    </message>
    <message>
        <source>Add an AI provider</source>
        <translation>Adicionar um fornecedor de IA</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>Adicionar cabeçalho</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Adicionar chave</translation>
    </message>
    <message>
        <source>Add prices</source>
        <translation>Adicionar preços</translation>
    </message>
    <message>
        <source>Add prices above so the limit can be counted.</source>
        <translation>Adicione os preços acima para que o limite possa ser contado.</translation>
    </message>
    <message>
        <source>Add the base URL to continue.</source>
        <translation>Adicione o URL base para continuar.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Am I on pace for my goals?</source>
        <translation>Estou no ritmo certo para as minhas metas?</translation>
    </message>
    <message>
        <source>Another model on this computer: Ollama, LM Studio or any local server</source>
        <translation>Outro modelo neste computador: Ollama, LM Studio ou qualquer servidor local</translation>
    </message>
    <message>
        <source>Another provider: any address, any key</source>
        <translation>Outro fornecedor: qualquer endereço, qualquer chave</translation>
    </message>
    <message>
        <source>Anthropic</source>
        <translation>Anthropic</translation>
    </message>
    <message>
        <source>Anthropic format</source>
        <translation>Formato Anthropic</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Compatível com Anthropic</translation>
    </message>
    <message>
        <source>Any address, any key</source>
        <translation>Qualquer endereço, qualquer chave</translation>
    </message>
    <message>
        <source>Apps on this computer</source>
        <translation>Apps neste computador</translation>
    </message>
    <message>
        <source>Apps on this computer · uses your plan</source>
        <translation>Apps neste computador · usam o seu plano</translation>
    </message>
    <message>
        <source>Apps use their own plans</source>
        <translation>Os apps usam seus próprios planos</translation>
    </message>
    <message>
        <source>Azure OpenAI</source>
        <translation>Azure OpenAI</translation>
    </message>
    <message>
        <source>BY PROVIDER</source>
        <translation>POR FORNECEDOR</translation>
    </message>
    <message>
        <source>Base URL</source>
        <translation>URL base</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Token Bearer</translation>
    </message>
    <message>
        <source>Change it for one chat at the bottom of the chat</source>
        <translation>Altere-o para um chat na parte inferior do chat</translation>
    </message>
    <message>
        <source>Changes to your books</source>
        <translation>Alterações aos seus livros</translation>
    </message>
    <message>
        <source>Chat models</source>
        <translation>Modelos do chat</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Verificar conexão</translation>
    </message>
    <message>
        <source>Check my tax codes</source>
        <translation>Verificar os meus códigos de imposto</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in /v1, and Kelvo adds the rest.</source>
        <translation>Verifique o URL base. Normalmente termina em /v1 e o Kelvo acrescenta o resto.</translation>
    </message>
    <message>
        <source>Check the key. If it’s right, the provider may want it sent another way: its docs say Bearer, x-api-key or a header name.</source>
        <translation>Verifique a chave. Se estiver certa, o fornecedor pode querer recebê-la de outra forma: a documentação indica Bearer, x-api-key ou um nome de cabeçalho.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Choose a model at the bottom of the chat, or add one in Settings → AI agents.</source>
        <translation>Escolha um modelo na parte inferior do chat ou adicione um em Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>Choose a model for report analysis in Settings → AI agents.</source>
        <translation>Escolha um modelo para a análise de relatórios em Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>Choose what shows in the chat, and what each costs</source>
        <translation>Escolha o que aparece no chat e quanto custa cada um</translation>
    </message>
    <message>
        <source>Claude models, paid per use to Anthropic</source>
        <translation>Modelos Claude, pagos por uso à Anthropic</translation>
    </message>
    <message>
        <source>Claude · Anthropic format</source>
        <translation>Claude · formato Anthropic</translation>
    </message>
    <message>
        <source>Compare with last period</source>
        <translation>Comparar com o período anterior</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message numerus="yes">
        <source>Connected · %ld models found</source>
        <translation>
            <numerusform>Conectado · %ld modelo encontrado</numerusform>
            <numerusform>Conectado · %ld modelos encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Connected, but no list of models</source>
        <translation>Conectado, mas sem lista de modelos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Copy these from the provider’s documentation</source>
        <translation>Copie-os da documentação do fornecedor</translation>
    </message>
    <message>
        <source>Costs are counted by Kelvo from what each provider reports for every message. Your provider’s bill is the final word.</source>
        <translation>O Kelvo conta os custos a partir do que cada fornecedor indica para cada mensagem. A fatura do seu fornecedor é a que conta.</translation>
    </message>
    <message>
        <source>Costs can’t be counted</source>
        <translation>Não é possível contar os custos</translation>
    </message>
    <message>
        <source>Couldn’t connect</source>
        <translation>Não foi possível conectar</translation>
    </message>
    <message>
        <source>Couldn’t save the analysis</source>
        <translation>Não foi possível salvar a análise</translation>
    </message>
    <message>
        <source>Couldn’t start %@: %@</source>
        <translation>Não foi possível iniciar %@: %@</translation>
    </message>
    <message>
        <source>Create one at aistudio.google.com → Get API key.</source>
        <translation>Crie uma em aistudio.google.com → Get API key.</translation>
    </message>
    <message>
        <source>Create one at console.anthropic.com → API keys.</source>
        <translation>Crie uma em console.anthropic.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at console.groq.com → API keys.</source>
        <translation>Crie uma em console.groq.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at console.mistral.ai → API keys.</source>
        <translation>Crie uma em console.mistral.ai → API keys.</translation>
    </message>
    <message>
        <source>Create one at openrouter.ai → Keys.</source>
        <translation>Crie uma em openrouter.ai → Keys.</translation>
    </message>
    <message>
        <source>Create one at platform.deepseek.com → API keys.</source>
        <translation>Crie uma em platform.deepseek.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at platform.openai.com → API keys.</source>
        <translation>Crie uma em platform.openai.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at together.ai → Settings → API keys.</source>
        <translation>Crie uma em together.ai → Settings → API keys.</translation>
    </message>
    <message>
        <source>Custom header</source>
        <translation>Cabeçalho personalizado</translation>
    </message>
    <message>
        <source>DeepSeek</source>
        <translation>DeepSeek</translation>
    </message>
    <message>
        <source>DeepSeek · OpenAI format</source>
        <translation>DeepSeek · formato OpenAI</translation>
    </message>
    <message>
        <source>Draft a bill from a receipt</source>
        <translation>Criar um rascunho de fatura de fornecedor a partir de um recibo</translation>
    </message>
    <message>
        <source>Draft a payment reminder</source>
        <translation>Redigir um lembrete de pagamento</translation>
    </message>
    <message>
        <source>Draft an entry for a bill I paid</source>
        <translation>Criar um rascunho de lançamento para uma fatura de fornecedor que paguei</translation>
    </message>
    <message>
        <source>Explain this month’s profit</source>
        <translation>Explicar o lucro deste mês</translation>
    </message>
    <message>
        <source>Explain this report</source>
        <translation>Explicar este relatório</translation>
    </message>
    <message>
        <source>Explain what changed this month</source>
        <translation>Explicar o que mudou este mês</translation>
    </message>
    <message>
        <source>Explains reports and finds what changed</source>
        <translation>Explica relatórios e encontra o que mudou</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>Cabeçalhos adicionais</translation>
    </message>
    <message>
        <source>Extra in the address</source>
        <translation>Acrescento ao endereço</translation>
    </message>
    <message>
        <source>Fast open models</source>
        <translation>Modelos abertos rápidos</translation>
    </message>
    <message>
        <source>Find a model</source>
        <translation>Procurar um modelo</translation>
    </message>
    <message>
        <source>Find payments without an entry</source>
        <translation>Encontrar pagamentos sem lançamento</translation>
    </message>
    <message>
        <source>Find uncategorised or odd entries</source>
        <translation>Encontrar lançamentos sem categoria ou estranhos</translation>
    </message>
    <message>
        <source>For providers that want something after the address, like Azure’s api-version.</source>
        <translation>Para fornecedores que pedem algo depois do endereço, como o api-version do Azure.</translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@.</source>
        <translation>
            <numerusform>Foi encontrado %ld modelo em %@.</numerusform>
            <numerusform>Foram encontrados %ld modelos em %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Grátis</translation>
    </message>
    <message>
        <source>From the provider’s own settings or dashboard.</source>
        <translation>Nos ajustes ou no painel do próprio fornecedor.</translation>
    </message>
    <message>
        <source>GPT models, paid per use to OpenAI</source>
        <translation>Modelos GPT, pagos por uso à OpenAI</translation>
    </message>
    <message>
        <source>GPT · OpenAI format</source>
        <translation>GPT · formato OpenAI</translation>
    </message>
    <message>
        <source>Gemini · OpenAI format</source>
        <translation>Gemini · formato OpenAI</translation>
    </message>
    <message>
        <source>Give it a name to continue.</source>
        <translation>Dê um nome para continuar.</translation>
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
        <translation>Nome do cabeçalho</translation>
    </message>
    <message>
        <source>Help me reconcile this account</source>
        <translation>Ajude-me a conciliar esta conta</translation>
    </message>
    <message>
        <source>How did we do this month?</source>
        <translation>Como correu este mês?</translation>
    </message>
    <message>
        <source>How long does my cash last?</source>
        <translation>Quanto tempo dura o meu caixa?</translation>
    </message>
    <message>
        <source>How much should I set aside for tax?</source>
        <translation>Quanto devo pôr de lado para impostos?</translation>
    </message>
    <message>
        <source>How much tax should I set aside?</source>
        <translation>Quanto imposto devo pôr de lado?</translation>
    </message>
    <message>
        <source>How to install</source>
        <translation>Como instalar</translation>
    </message>
    <message>
        <source>INPUT / 1M</source>
        <translation>ENTRADA / 1 M</translation>
    </message>
    <message>
        <source>Import a bank statement</source>
        <translation>Importar um extrato bancário</translation>
    </message>
    <message>
        <source>In the Azure portal: your resource → Keys and Endpoint. Put your resource name in the address.</source>
        <translation>No portal do Azure: o seu recurso → Keys and Endpoint. Coloque o nome do recurso no endereço.</translation>
    </message>
    <message>
        <source>It can answer questions, but can’t read or change your books. Try another model in the next step.</source>
        <translation>Consegue responder a perguntas, mas não ler nem alterar seus livros. Tente outro modelo na próxima etapa.</translation>
    </message>
    <message>
        <source>Its key is deleted from this computer’s keyring. Chats you had with it stay.</source>
        <translation>A chave é excluída do chaveiro deste computador. As conversas que você teve com ele ficam.</translation>
    </message>
    <message>
        <source>Kelvo adds /chat/completions and /models to it.</source>
        <translation>O Kelvo acrescenta /chat/completions e /models.</translation>
    </message>
    <message>
        <source>Kelvo adds /messages and /models to it.</source>
        <translation>O Kelvo acrescenta /messages e /models.</translation>
    </message>
    <message>
        <source>Kept in this computer’s keyring.</source>
        <translation>Guardada no chaveiro deste computador.</translation>
    </message>
    <message numerus="yes">
        <source>Key works · tools work · %ld models found</source>
        <translation>
            <numerusform>A chave funciona · as ferramentas funcionam · %ld modelo encontrado</numerusform>
            <numerusform>A chave funciona · as ferramentas funcionam · %ld modelos encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Key works, but the model can’t use tools</source>
        <translation>A chave funciona, mas o modelo não consegue usar ferramentas</translation>
    </message>
    <message>
        <source>Key ••••%@</source>
        <translation>Chave ••••%@</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Modelo local</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MENSAGENS</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>MODELO</translation>
    </message>
    <message>
        <source>Many companies, one key</source>
        <translation>Muitas empresas, uma chave</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Mistral</source>
        <translation>Mistral</translation>
    </message>
    <message>
        <source>Mistral · OpenAI format</source>
        <translation>Mistral · formato OpenAI</translation>
    </message>
    <message>
        <source>Model for new chats</source>
        <translation>Modelo para novos chats</translation>
    </message>
    <message>
        <source>Model for report analysis</source>
        <translation>Modelo para a análise de relatórios</translation>
    </message>
    <message>
        <source>Model name, as the docs write it</source>
        <translation>Nome do modelo, do jeito que a documentação o escreve</translation>
    </message>
    <message>
        <source>Models differ in what they can do. Larger ones follow accounting rules more carefully; small or cheap ones may misread a request or pick the wrong account. Whatever a model changes is marked and can be undone in Activity.</source>
        <translation>Os modelos diferem no que conseguem fazer. Os maiores seguem as regras contábeis com mais cuidado; os pequenos ou baratos podem interpretar mal um pedido ou escolher a conta errada. Tudo o que um modelo altera fica marcado e pode ser desfeito em Atividade.</translation>
    </message>
    <message>
        <source>Monthly limit</source>
        <translation>Limite mensal</translation>
    </message>
    <message>
        <source>Most providers copy OpenAI’s format: their docs say “OpenAI-compatible”.</source>
        <translation>A maioria dos fornecedores copia o formato da OpenAI: a documentação diz “compatível com OpenAI”.</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Mais usado</translation>
    </message>
    <message>
        <source>No answer after %ld seconds</source>
        <translation>Sem resposta após %ld segundos</translation>
    </message>
    <message>
        <source>No key saved</source>
        <translation>Nenhuma chave salva</translation>
    </message>
    <message>
        <source>No price yet</source>
        <translation>Ainda sem preço</translation>
    </message>
    <message>
        <source>Not found on this computer</source>
        <translation>Não encontrado neste computador</translation>
    </message>
    <message>
        <source>Not offered</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Nothing answered at %@ (404)</source>
        <translation>Nada respondeu em %@ (404)</translation>
    </message>
    <message>
        <source>Nothing leaves this computer. Local models are usually slower and less capable than the large online ones, so results can differ: check what they change.</source>
        <translation>Nada sai deste computador. Os modelos locais costumam ser mais lentos e menos capazes do que os grandes modelos online, por isso os resultados podem variar: verifique o que alteram.</translation>
    </message>
    <message>
        <source>OUTPUT / 1M</source>
        <translation>SAÍDA / 1 M</translation>
    </message>
    <message>
        <source>Ollama</source>
        <translation>Ollama</translation>
    </message>
    <message>
        <source>Ollama or LM Studio, running on this computer</source>
        <translation>Ollama ou LM Studio, neste computador</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Neste computador</translation>
    </message>
    <message>
        <source>On this computer · counts toward your ChatGPT plan</source>
        <translation>Neste computador · conta para o seu plano ChatGPT</translation>
    </message>
    <message>
        <source>On this computer · free</source>
        <translation>Neste computador · grátis</translation>
    </message>
    <message>
        <source>On this computer · free, books never leave</source>
        <translation>Neste computador · grátis, os livros nunca saem</translation>
    </message>
    <message>
        <source>One key for models from many companies</source>
        <translation>Uma chave para modelos de muitas empresas</translation>
    </message>
    <message>
        <source>Open models</source>
        <translation>Modelos abertos</translation>
    </message>
    <message>
        <source>OpenAI</source>
        <translation>OpenAI</translation>
    </message>
    <message>
        <source>OpenAI format</source>
        <translation>Formato OpenAI</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>Compatível com OpenAI</translation>
    </message>
    <message>
        <source>OpenRouter</source>
        <translation>OpenRouter</translation>
    </message>
    <message>
        <source>Other provider</source>
        <translation>Outro fornecedor</translation>
    </message>
    <message>
        <source>Paid per use to %@</source>
        <translation>Pago por uso a %@</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste the key</source>
        <translation>Cole a chave</translation>
    </message>
    <message>
        <source>Paste the key to continue.</source>
        <translation>Cole a chave para continuar.</translation>
    </message>
    <message>
        <source>Pick a provider to continue.</source>
        <translation>Escolha um fornecedor para continuar.</translation>
    </message>
    <message>
        <source>Prices are in US dollars per million tokens, from the provider’s price page. Leave them empty if you don’t know: the chat still works, it just can’t count the cost.</source>
        <translation>Os preços são em dólares americanos por milhão de tokens, da página de preços do fornecedor. Deixe-os vazios se não souber: o chat continua funcionando, só não consegue contar o custo.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Reset to %@’s</source>
        <translation>Redefinir para os de %@</translation>
    </message>
    <message>
        <source>Runs on this computer. Free, and your books never leave.</source>
        <translation>Funciona neste computador. Grátis, e os seus livros nunca saem.</translation>
    </message>
    <message>
        <source>Saved · ••••%@ (paste to replace)</source>
        <translation>Salva · ••••%@ (cole para substituir)</translation>
    </message>
    <message>
        <source>Send the key as</source>
        <translation>Enviar a chave como</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Signed in on this computer · Opus, Sonnet, Haiku · counts toward your Claude plan</source>
        <translation>Login feito neste computador · Opus, Sonnet, Haiku · conta para o seu plano Claude</translation>
    </message>
    <message>
        <source>Spent with API keys</source>
        <translation>Gasto com chaves de API</translation>
    </message>
    <message>
        <source>Split an invoice into payments</source>
        <translation>Dividir uma fatura em pagamentos</translation>
    </message>
    <message>
        <source>Start from a provider you know, or any other. Every field stays editable.</source>
        <translation>Comece por um fornecedor que você conhece, ou por qualquer outro. Todos os campos continuam editáveis.</translation>
    </message>
    <message>
        <source>Stress-test my scenario: what could break it?</source>
        <translation>Teste meu cenário sob pressão: o que poderia fazê-lo falhar?</translation>
    </message>
    <message>
        <source>Suggest 3 goals for my business</source>
        <translation>Sugerir 3 metas para o meu negócio</translation>
    </message>
    <message>
        <source>Suggest budgets from my spending</source>
        <translation>Sugerir orçamentos a partir dos meus gastos</translation>
    </message>
    <message>
        <source>Summarise this month’s spending</source>
        <translation>Resumir os gastos deste mês</translation>
    </message>
    <message>
        <source>Switch to %@</source>
        <translation>Mudar para %@</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>ESTE MÊS</translation>
    </message>
    <message>
        <source>TOOLS</source>
        <translation>FERRAMENTAS</translation>
    </message>
    <message>
        <source>That draft is no longer waiting.</source>
        <translation>Esse rascunho não está mais aguardando.</translation>
    </message>
    <message>
        <source>The %@ limit can’t be counted</source>
        <translation>Não é possível contar o limite de %@</translation>
    </message>
    <message>
        <source>The chat stops and asks before this key goes over. Empty means no limit.</source>
        <translation>O chat para e pergunta antes de esta chave passar o limite. Vazio significa sem limite.</translation>
    </message>
    <message>
        <source>The key for %@ is missing. Add it again in Settings → AI agents.</source>
        <translation>Falta a chave de %@. Adicione-a de novo em Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>The key goes in this header, as it is.</source>
        <translation>A chave vai neste cabeçalho, do jeito que está.</translation>
    </message>
    <message>
        <source>The key was refused (401)</source>
        <translation>A chave foi recusada (401)</translation>
    </message>
    <message>
        <source>The reply wasn’t in the format chosen</source>
        <translation>A resposta não estava no formato escolhido</translation>
    </message>
    <message>
        <source>The service is slow or down. Try again later; nothing was saved.</source>
        <translation>O serviço está lento ou fora do ar. Tente mais tarde; nada foi salvo.</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name in the next step, as its docs write them.</source>
        <translation>Este fornecedor não publica seus modelos. Adicione-os pelo nome na próxima etapa, do jeito que a documentação os escreve.</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name, as its docs write them.</source>
        <translation>Este fornecedor não publica seus modelos. Adicione-os pelo nome, do jeito que a documentação os escreve.</translation>
    </message>
    <message>
        <source>This provider may use the other format.</source>
        <translation>Este fornecedor pode usar o outro formato.</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Together</translation>
    </message>
    <message>
        <source>Tools: whether the model can use Kelvo’s tools, from one tiny test call. A model without tools can still answer questions, but can’t read or change your books.</source>
        <translation>Ferramentas: se o modelo consegue usar as ferramentas do Kelvo, segundo uma pequena chamada de teste. Um modelo sem ferramentas continua respondendo a perguntas, mas não consegue ler nem alterar seus livros.</translation>
    </message>
    <message>
        <source>Try %@</source>
        <translation>Experimentar %@</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilização</translation>
    </message>
    <message>
        <source>Usage this month</source>
        <translation>Utilização este mês</translation>
    </message>
    <message>
        <source>Use an AI app already signed in on this computer, or your own API key. You can switch any time from the chat.</source>
        <translation>Use um app de IA com login já feito neste computador, ou sua própria chave de API. Você pode mudar a qualquer momento no chat.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>What do I have to pay this week?</source>
        <translation>O que tenho de pagar esta semana?</translation>
    </message>
    <message>
        <source>What drives recurring revenue?</source>
        <translation>O que impulsiona a receita recorrente?</translation>
    </message>
    <message>
        <source>What should I look at?</source>
        <translation>Para onde devo olhar?</translation>
    </message>
    <message>
        <source>What’s due next?</source>
        <translation>O que vence em seguida?</translation>
    </message>
    <message>
        <source>What’s overdue?</source>
        <translation>O que está em atraso?</translation>
    </message>
    <message>
        <source>Which goal is most at risk?</source>
        <translation>Que meta está mais em risco?</translation>
    </message>
    <message>
        <source>Which invoices are overdue?</source>
        <translation>Que faturas estão em atraso?</translation>
    </message>
    <message>
        <source>Which vendors cost the most?</source>
        <translation>Que fornecedores custam mais?</translation>
    </message>
    <message>
        <source>Who should I chase first?</source>
        <translation>A quem devo cobrar primeiro?</translation>
    </message>
    <message>
        <source>Why did costs move?</source>
        <translation>Porque mudaram os custos?</translation>
    </message>
    <message>
        <source>With an API key, what the chat reads from your books goes to that provider, as with any AI app. Keys stay in this computer’s keyring: never in the books file, never in backups, never shown to agents. Hidden accounts stay hidden.</source>
        <translation>Com uma chave de API, o que o chat lê dos seus livros vai para esse fornecedor, como em qualquer app de IA. As chaves ficam no chaveiro deste computador: nunca no arquivo dos livros, nunca nos backups, nunca mostradas aos agentes. As contas ocultas continuam ocultas.</translation>
    </message>
    <message>
        <source>Write a progress note on my goals</source>
        <translation>Escrever uma nota de progresso sobre as minhas metas</translation>
    </message>
    <message>
        <source>X-Api-Key</source>
        <translation>X-Api-Key</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Your ChatGPT plan</source>
        <translation>Seu plano ChatGPT</translation>
    </message>
    <message>
        <source>Your Claude plan</source>
        <translation>Seu plano Claude</translation>
    </message>
    <message>
        <source>Your company’s Azure</source>
        <translation>O Azure da sua empresa</translation>
    </message>
    <message>
        <source>Your plan</source>
        <translation>Seu plano</translation>
    </message>
    <message>
        <source>e.g. the provider’s name</source>
        <translation>ex.: o nome do fornecedor</translation>
    </message>
    <message>
        <source>https://api.example.com/v1</source>
        <translation>https://api.example.com/v1</translation>
    </message>
    <message numerus="yes">
        <source>in %ld chats</source>
        <translation>
            <numerusform>em %ld chat</numerusform>
            <numerusform>em %ld chats</numerusform>
        </translation>
    </message>
    <message>
        <source>not found</source>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>only if the docs say so</source>
        <translation>só se a documentação o indicar</translation>
    </message>
    <message>
        <source>the keyring did not answer</source>
        <translation>o chaveiro não respondeu</translation>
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
        <translation>O Kelvo guarda as chaves de API apenas no chaveiro deste computador, e nenhum chaveiro conseguiu guardar esta. Inicie um Secret Service como o GNOME Keyring ou o KWallet e salve a chave novamente.</translation>
    </message>
    <message>
        <source>%@ (copy)</source>
        <translation>%@ (cópia)</translation>
    </message>
    <message>
        <source>%@ of %ld</source>
        <translation>%@ de %ld</translation>
    </message>
    <message>
        <source>%@ · since %@</source>
        <translation>%@ · desde %@</translation>
    </message>
    <message>
        <source>%ld active</source>
        <translation>%ld ativos</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills, entered (post to the books)</source>
        <translation>
            <numerusform>%ld fatura de fornecedor, lançada (contabilizada)</numerusform>
            <numerusform>%ld faturas de fornecedores, lançadas (contabilizadas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld d ago</source>
        <translation>
            <numerusform>há %ld d</numerusform>
            <numerusform>há %ld d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld dates</source>
        <translation>
            <numerusform>%ld data</numerusform>
            <numerusform>%ld datas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay</source>
        <translation>
            <numerusform>%ld dia para pagar</numerusform>
            <numerusform>%ld dias para pagar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft bills</source>
        <translation>
            <numerusform>%ld rascunho de fatura de fornecedor</numerusform>
            <numerusform>%ld rascunhos de faturas de fornecedores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries</source>
        <translation>
            <numerusform>%ld rascunho de lançamento</numerusform>
            <numerusform>%ld rascunhos de lançamento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm</source>
        <translation>
            <numerusform>%ld rascunho de lançamento para confirmar</numerusform>
            <numerusform>%ld rascunhos de lançamento para confirmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices</source>
        <translation>
            <numerusform>%ld rascunho de fatura</numerusform>
            <numerusform>%ld rascunhos de fatura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts it made are waiting for you. They aren’t in the books until you confirm them.</source>
        <translation>
            <numerusform>%ld rascunho criado espera por você. Não entra nos livros até que você o confirme.</numerusform>
            <numerusform>%ld rascunhos criados esperam por você. Não entram nos livros até que você os confirme.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts to confirm</source>
        <translation>
            <numerusform>%ld rascunho para confirmar</numerusform>
            <numerusform>%ld rascunhos para confirmar</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld due</source>
        <translation>%ld vencidos</translation>
    </message>
    <message>
        <source>%ld ended</source>
        <translation>%ld encerrados</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded</source>
        <translation>
            <numerusform>%ld lançamento registrado</numerusform>
            <numerusform>%ld lançamentos registrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries, recorded</source>
        <translation>
            <numerusform>%ld lançamento, registrado</numerusform>
            <numerusform>%ld lançamentos, registrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, issued (post to the books)</source>
        <translation>
            <numerusform>%ld fatura, emitida (contabilizada)</numerusform>
            <numerusform>%ld faturas, emitidas (contabilizadas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items</source>
        <translation>
            <numerusform>%ld item</numerusform>
            <numerusform>%ld itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items post now, as they are set to record them.</source>
        <translation>
            <numerusform>%ld item é contabilizado agora, pois está configurado para registrar.</numerusform>
            <numerusform>%ld itens são contabilizados agora, pois estão configurados para registrar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld left</source>
        <translation>
            <numerusform>falta %ld</numerusform>
            <numerusform>%ld restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld</source>
        <translation>%ld de %ld</translation>
    </message>
    <message>
        <source>%ld of %ld made · %ld left · %@ to come</source>
        <translation>%ld de %ld criados · %ld restantes · %@ a vir</translation>
    </message>
    <message>
        <source>%ld paused</source>
        <translation>%ld pausados</translation>
    </message>
    <message>
        <source>%ld to make · up to today</source>
        <translation>%ld a criar · até hoje</translation>
    </message>
    <message>
        <source>1 bill entered</source>
        <translation>1 fatura de fornecedor lançada</translation>
    </message>
    <message>
        <source>1 draft entry to confirm in Transactions</source>
        <translation>1 rascunho de lançamento para confirmar em Transações</translation>
    </message>
    <message>
        <source>1 draft invoice or bill</source>
        <translation>1 rascunho de fatura ou fatura de fornecedor</translation>
    </message>
    <message>
        <source>1 entry recorded now</source>
        <translation>1 lançamento registrado agora</translation>
    </message>
    <message>
        <source>1 invoice issued</source>
        <translation>1 fatura emitida</translation>
    </message>
    <message>
        <source>A reminder makes nothing.</source>
        <translation>Um lembrete não cria nada.</translation>
    </message>
    <message>
        <source>A supplier’s bill on each date, due on its terms, so it shows in what you owe.</source>
        <translation>Uma fatura de fornecedor em cada data, vencendo conforme as condições, para aparecer no que você deve.</translation>
    </message>
    <message>
        <source>A transfer between your own accounts: no money comes in or goes out, so it’s in neither monthly total. Planner still moves it between the two balances.</source>
        <translation>Uma transferência entre suas próprias contas: nenhum dinheiro entra ou sai, então não conta em nenhum total mensal. O planejador ainda a move entre os dois saldos.</translation>
    </message>
    <message>
        <source>Active [tab]</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Add %@ to save.</source>
        <translation>Adicione %@ para salvar.</translation>
    </message>
    <message>
        <source>Add rent, payroll, subscriptions or retainers. They fill your calendar and create drafts when due.</source>
        <translation>Adicione aluguel, folha de pagamento, assinaturas ou mensalidades. Eles preenchem seu calendário e criam rascunhos no vencimento.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Após</translation>
    </message>
    <message numerus="yes">
        <source>After %ld times</source>
        <translation>
            <numerusform>Após %ld vez</numerusform>
            <numerusform>Após %ld vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>All [recurring tab]</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All in Bills</source>
        <translation>Todas em Faturas de fornecedores</translation>
    </message>
    <message>
        <source>All in Invoices</source>
        <translation>Todas em Faturas</translation>
    </message>
    <message>
        <source>All in Transactions</source>
        <translation>Todos em Transações</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos os tipos</translation>
    </message>
    <message>
        <source>An item ends on its end date, after its last time, or when you end it now. It keeps its history here.</source>
        <translation>Um item termina na data final, após a última vez ou quando você o encerra agora. Ele mantém o histórico aqui.</translation>
    </message>
    <message>
        <source>Another change reached “%@” after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>Outra alteração chegou a “%@” depois que este editor abriu, de um agente, de um desfazer ou de outro programa. Salvar a substitui pelo que você digitou aqui.</translation>
    </message>
    <message>
        <source>Arrives as</source>
        <translation>Chega como</translation>
    </message>
    <message>
        <source>Bills a customer on each date from these lines. Invoices already made stay as they are.</source>
        <translation>Fatura um cliente em cada data a partir destas linhas. Faturas já criadas ficam como estão.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Changes apply from the next run, %@.</source>
        <translation>As alterações valem a partir da próxima execução, %@.</translation>
    </message>
    <message>
        <source>Changes apply from the next run.</source>
        <translation>As alterações valem a partir da próxima execução.</translation>
    </message>
    <message>
        <source>Choose account · e.g. 1010 · Bank</source>
        <translation>Escolher conta · ex. 1010 · Banco</translation>
    </message>
    <message>
        <source>Choose account · e.g. 6200 · Rent</source>
        <translation>Escolher conta · ex. 6200 · Aluguel</translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation>Escolher cliente</translation>
    </message>
    <message>
        <source>Choose supplier</source>
        <translation>Escolher fornecedor</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Limpar filtro</translation>
    </message>
    <message>
        <source>Couldn’t create it</source>
        <translation>Não foi possível criar</translation>
    </message>
    <message>
        <source>Couldn’t end it</source>
        <translation>Não foi possível encerrar</translation>
    </message>
    <message>
        <source>Couldn’t skip it</source>
        <translation>Não foi possível pular</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>Não foi possível atualizar</translation>
    </message>
    <message>
        <source>Create %ld</source>
        <translation>Criar %ld</translation>
    </message>
    <message>
        <source>Create %ld due from %ld items</source>
        <translation>Criar %ld vencidos de %ld itens</translation>
    </message>
    <message>
        <source>Create %ld due…</source>
        <translation>Criar %ld vencidos…</translation>
    </message>
    <message>
        <source>Create a draft</source>
        <translation>Criar um rascunho</translation>
    </message>
    <message>
        <source>Create now</source>
        <translation>Criar agora</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>Excluir “%@”?</translation>
    </message>
    <message>
        <source>Draft to check</source>
        <translation>Rascunho para revisar</translation>
    </message>
    <message>
        <source>Drafts don’t touch the books until you confirm them.</source>
        <translation>Rascunhos não afetam os livros até você confirmá-los.</translation>
    </message>
    <message>
        <source>Drafts in Transactions</source>
        <translation>Rascunhos em Transações</translation>
    </message>
    <message>
        <source>Due [recurring]</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Due now [recurring]</source>
        <translation>Vence agora</translation>
    </message>
    <message>
        <source>Due on receipt</source>
        <translation>Pagamento no recebimento</translation>
    </message>
    <message>
        <source>Each bill (%@)</source>
        <translation>Cada fatura de fornecedor (%@)</translation>
    </message>
    <message>
        <source>Each invoice (%@)</source>
        <translation>Cada fatura (%@)</translation>
    </message>
    <message>
        <source>Each one is made at the rate in your books on its date; this is the fallback.</source>
        <translation>Cada uma é criada à taxa dos seus livros na data; esta é a reserva.</translation>
    </message>
    <message>
        <source>Each run</source>
        <translation>Cada execução</translation>
    </message>
    <message>
        <source>Each run %@</source>
        <translation>Cada execução %@</translation>
    </message>
    <message>
        <source>Each run %@ ≈ %@</source>
        <translation>Cada execução %@ ≈ %@</translation>
    </message>
    <message>
        <source>Each run waits as a draft with the last amount; the forecast uses the average of the last three.</source>
        <translation>Cada execução espera como rascunho com o último valor; a previsão usa a média dos três últimos.</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>Editar “%@”</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>End now</source>
        <translation>Encerrar agora</translation>
    </message>
    <message>
        <source>End now…</source>
        <translation>Encerrar agora…</translation>
    </message>
    <message>
        <source>End “%@” now?</source>
        <translation>Encerrar “%@” agora?</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Encerrado</translation>
    </message>
    <message>
        <source>Ended %@</source>
        <translation>Encerrado em %@</translation>
    </message>
    <message>
        <source>Ended [tab]</source>
        <translation>Encerrados</translation>
    </message>
    <message>
        <source>Ended after its last time. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>Encerrado após a última vez. Não cria mais nada e não entra em nenhum total. Estenda-o para recomeçar a partir da próxima data.</translation>
    </message>
    <message>
        <source>Ended on its end date, %@. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>Encerrado na data final, %@. Não cria mais nada e não entra em nenhum total. Estenda-o para recomeçar a partir da próxima data.</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Enter it</source>
        <translation>Lançá-la</translation>
    </message>
    <message>
        <source>Entries · money out</source>
        <translation>Lançamentos · saídas</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Lançamento</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months on the %@</source>
        <translation>
            <numerusform>Todos os meses no dia %2$@</numerusform>
            <numerusform>A cada %ld meses no dia %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks on %@</source>
        <translation>
            <numerusform>Todas as semanas, na %2$@</numerusform>
            <numerusform>A cada %ld semanas, na %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks, %@</source>
        <translation>
            <numerusform>Todas as semanas, %2$@</numerusform>
            <numerusform>A cada %ld semanas, %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years on %@</source>
        <translation>
            <numerusform>Todos os anos em %2$@</numerusform>
            <numerusform>A cada %ld anos em %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is paused or has ended.</source>
        <translation>Todos os itens estão pausados ou encerrados.</translation>
    </message>
    <message>
        <source>Everything due up to today, %@. Untick what you don’t want now: it stays due.</source>
        <translation>Tudo que vence até hoje, %@. Desmarque o que não quiser agora: continua vencido.</translation>
    </message>
    <message>
        <source>Extend…</source>
        <translation>Estender…</translation>
    </message>
    <message>
        <source>For (debit)</source>
        <translation>Para (débito)</translation>
    </message>
    <message>
        <source>Friday before</source>
        <translation>Sexta anterior</translation>
    </message>
    <message>
        <source>From Bills: costs recorded as entries rather than bills, such as payroll, cleaning and software paid by card.</source>
        <translation>De Faturas de fornecedores: custos registrados como lançamentos em vez de faturas de fornecedores, como folha de pagamento, limpeza e software pago com cartão.</translation>
    </message>
    <message>
        <source>If it falls on a weekend</source>
        <translation>Se cair no fim de semana</translation>
    </message>
    <message>
        <source>If resumed</source>
        <translation>Se retomado</translation>
    </message>
    <message>
        <source>In / mo</source>
        <translation>Entra / mês</translation>
    </message>
    <message>
        <source>Issue it</source>
        <translation>Emiti-la</translation>
    </message>
    <message>
        <source>It stops today. What it already made stays in the books. You can extend it later from the Ended tab.</source>
        <translation>Ele para hoje. O que já criou fica nos livros. Você pode estendê-lo depois na aba Encerrados.</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast.</source>
        <translation>Suas datas futuras saem do calendário e da previsão.</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast. What it made stays in the books, but loses its link to this item. End now keeps the item and its history.</source>
        <translation>Suas datas futuras saem do calendário e da previsão. O que criou fica nos livros, mas perde o vínculo com este item. Encerrar agora mantém o item e seu histórico.</translation>
    </message>
    <message>
        <source>Keep the date</source>
        <translation>Manter a data</translation>
    </message>
    <message>
        <source>Made %ld, last %@</source>
        <translation>%ld criados, último em %@</translation>
    </message>
    <message>
        <source>Made %ld: %@.</source>
        <translation>%ld criados: %@.</translation>
    </message>
    <message>
        <source>Makes an entry, an invoice or a bill on each date. Nothing is made until the first date.</source>
        <translation>Cria um lançamento, uma fatura ou uma fatura de fornecedor em cada data. Nada é criado antes da primeira data.</translation>
    </message>
    <message>
        <source>Monday after</source>
        <translation>Segunda seguinte</translation>
    </message>
    <message>
        <source>Money in / month</source>
        <translation>Entradas / mês</translation>
    </message>
    <message>
        <source>Money out / month</source>
        <translation>Saídas / mês</translation>
    </message>
    <message>
        <source>Money out · next 7 days</source>
        <translation>Saídas · próximos 7 dias</translation>
    </message>
    <message>
        <source>Monthly on the %@</source>
        <translation>Todo mês no dia %@</translation>
    </message>
    <message>
        <source>Moving it moves the runs after it.</source>
        <translation>Movê-la move as execuções seguintes.</translation>
    </message>
    <message>
        <source>Needed to save</source>
        <translation>Necessário para salvar</translation>
    </message>
    <message>
        <source>Net / mo</source>
        <translation>Líquido / mês</translation>
    </message>
    <message>
        <source>Net / month</source>
        <translation>Líquido / mês</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>New recurring</source>
        <translation>Novo recorrente</translation>
    </message>
    <message>
        <source>Next %@</source>
        <translation>Próxima %@</translation>
    </message>
    <message>
        <source>Next %@ won’t be made</source>
        <translation>A próxima, %@, não será criada</translation>
    </message>
    <message>
        <source>Next on</source>
        <translation>Próxima em</translation>
    </message>
    <message>
        <source>Next runs</source>
        <translation>Próximas execuções</translation>
    </message>
    <message>
        <source>No recurring items</source>
        <translation>Nenhum item recorrente</translation>
    </message>
    <message>
        <source>None to come.</source>
        <translation>Nada a vir.</translation>
    </message>
    <message>
        <source>Nothing active</source>
        <translation>Nada ativo</translation>
    </message>
    <message>
        <source>Nothing ended</source>
        <translation>Nada encerrado</translation>
    </message>
    <message>
        <source>Nothing is made for dates in closed periods.</source>
        <translation>Nada é criado para datas em períodos fechados.</translation>
    </message>
    <message>
        <source>Nothing made yet.</source>
        <translation>Nada criado ainda.</translation>
    </message>
    <message>
        <source>Nothing made yet. The first will be on %@.</source>
        <translation>Nada criado ainda. O primeiro será em %@.</translation>
    </message>
    <message>
        <source>Nothing paused</source>
        <translation>Nada pausado</translation>
    </message>
    <message>
        <source>Nothing was made: every date is in a closed period.</source>
        <translation>Nada foi criado: todas as datas estão em período fechado.</translation>
    </message>
    <message>
        <source>Numbered and posted on the date.</source>
        <translation>Numerada e contabilizada na data.</translation>
    </message>
    <message>
        <source>On %@</source>
        <translation>Em %@</translation>
    </message>
    <message>
        <source>Only a reminder: nothing is made. You record it yourself when it’s paid.</source>
        <translation>Só um lembrete: nada é criado. Você registra quando for pago.</translation>
    </message>
    <message>
        <source>Only a reminder; you record it yourself.</source>
        <translation>Só um lembrete; você mesmo registra.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Out / mo</source>
        <translation>Sai / mês</translation>
    </message>
    <message>
        <source>Out · 7 d</source>
        <translation>Sai · 7 d</translation>
    </message>
    <message>
        <source>Paid from (credit)</source>
        <translation>Pago com (crédito)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pause an item to stop it making anything for a while. It keeps its schedule and shows here until you resume it.</source>
        <translation>Pause um item para que não crie nada por um tempo. Ele mantém o calendário e fica aqui até você retomá-lo.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Paused [tab]</source>
        <translation>Pausados</translation>
    </message>
    <message>
        <source>Paused · nothing is made until you resume it</source>
        <translation>Pausado · nada é criado até você retomar</translation>
    </message>
    <message>
        <source>Paused: nothing is made while it’s paused, and it’s in no total. Resume picks up at the next date after today; the dates in between aren’t made.</source>
        <translation>Pausado: nada é criado enquanto estiver pausado, e não entra em nenhum total. Retomar continua na próxima data após hoje; as datas intermediárias não são criadas.</translation>
    </message>
    <message>
        <source>Payment terms</source>
        <translation>Condições de pagamento</translation>
    </message>
    <message>
        <source>Payroll, fees, transfers between your accounts. For a supplier’s cost, a bill keeps track of what you owe.</source>
        <translation>Folha, taxas, transferências entre suas contas. Para o custo de um fornecedor, uma fatura de fornecedor acompanha o que você deve.</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Contabilizado</translation>
    </message>
    <message>
        <source>Posted to what you owe on the date.</source>
        <translation>Lançada no que você deve na data.</translation>
    </message>
    <message>
        <source>Posts on the date without asking.</source>
        <translation>Contabiliza na data sem perguntar.</translation>
    </message>
    <message>
        <source>Ran</source>
        <translation>Executou</translation>
    </message>
    <message>
        <source>Reference or PO</source>
        <translation>Referência ou pedido</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Reminders (nothing is made)</source>
        <translation>Lembretes (nada é criado)</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Remover linha</translation>
    </message>
    <message>
        <source>Repeat %@</source>
        <translation>Repetir %@</translation>
    </message>
    <message>
        <source>Repeated</source>
        <translation>Repetiu</translation>
    </message>
    <message>
        <source>Repeating bill</source>
        <translation>Fatura de fornecedor recorrente</translation>
    </message>
    <message>
        <source>Repeating entry</source>
        <translation>Lançamento recorrente</translation>
    </message>
    <message>
        <source>Repeating invoice</source>
        <translation>Fatura recorrente</translation>
    </message>
    <message>
        <source>Repeating transfer</source>
        <translation>Transferência recorrente</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repete</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Search name, account or contact</source>
        <translation>Buscar nome, conta ou contato</translation>
    </message>
    <message>
        <source>Show active items</source>
        <translation>Mostrar itens ativos</translation>
    </message>
    <message>
        <source>Show what it made</source>
        <translation>Mostrar o que criou</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Pular a próxima</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Começou</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Começa</translation>
    </message>
    <message>
        <source>Starts tomorrow, so nothing is due at once.</source>
        <translation>Começa amanhã, então nada vence de imediato.</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>The %ld entries it already made stay as they are.</source>
        <translation>Os %ld lançamentos já criados ficam como estão.</translation>
    </message>
    <message>
        <source>The %ld it already made stay as they are.</source>
        <translation>Os %ld já criados ficam como estão.</translation>
    </message>
    <message>
        <source>The amount changes each time</source>
        <translation>O valor muda a cada vez</translation>
    </message>
    <message>
        <source>The amount varies, so each one waits as a draft for you to check.</source>
        <translation>O valor varia, então cada um espera como rascunho para você revisar.</translation>
    </message>
    <message>
        <source>The entry it already made stays as it is.</source>
        <translation>O lançamento já criado fica como está.</translation>
    </message>
    <message>
        <source>The one it already made stays as it is.</source>
        <translation>O já criado fica como está.</translation>
    </message>
    <message>
        <source>The two accounts must be different to save.</source>
        <translation>As duas contas devem ser diferentes para salvar.</translation>
    </message>
    <message>
        <source>Their account or reference</source>
        <translation>Número da conta ou referência deles</translation>
    </message>
    <message>
        <source>Then %@, no end</source>
        <translation>Depois %@, sem fim</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferências</translation>
    </message>
    <message>
        <source>Try another name, account or kind.</source>
        <translation>Tente outro nome, conta ou tipo.</translation>
    </message>
    <message>
        <source>Varies</source>
        <translation>Varia</translation>
    </message>
    <message>
        <source>View calendar</source>
        <translation>Ver calendário</translation>
    </message>
    <message>
        <source>Waits in Bills as a draft.</source>
        <translation>Espera em Faturas de fornecedores como rascunho.</translation>
    </message>
    <message>
        <source>Waits in Invoices as a draft.</source>
        <translation>Espera em Faturas como rascunho.</translation>
    </message>
    <message>
        <source>Waits in Transactions for you to confirm.</source>
        <translation>Espera em Transações pela sua confirmação.</translation>
    </message>
    <message>
        <source>Weekly on %@</source>
        <translation>Toda semana, na %@</translation>
    </message>
    <message>
        <source>Weekly, %@</source>
        <translation>Toda semana, %@</translation>
    </message>
    <message>
        <source>What it makes</source>
        <translation>O que cria</translation>
    </message>
    <message>
        <source>When it’s due</source>
        <translation>Quando vence</translation>
    </message>
    <message>
        <source>Yearly on %@</source>
        <translation>Todo ano em %@</translation>
    </message>
    <message>
        <source>a customer</source>
        <translation>um cliente</translation>
    </message>
    <message>
        <source>a line with an account and a price</source>
        <translation>uma linha com conta e preço</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>um nome</translation>
    </message>
    <message>
        <source>a supplier</source>
        <translation>um fornecedor</translation>
    </message>
    <message>
        <source>an amount</source>
        <translation>um valor</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>bill %@, draft</source>
        <translation>fatura de fornecedor %@, rascunho</translation>
    </message>
    <message>
        <source>bill %@, entered</source>
        <translation>fatura de fornecedor %@, lançada</translation>
    </message>
    <message>
        <source>bill %@, entered (posts to the books)</source>
        <translation>fatura de fornecedor %@, lançada (contabiliza)</translation>
    </message>
    <message>
        <source>bill, draft</source>
        <translation>fatura de fornecedor, rascunho</translation>
    </message>
    <message>
        <source>bill, entered</source>
        <translation>fatura de fornecedor, lançada</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dia</translation>
    </message>
    <message>
        <source>draft entry</source>
        <translation>rascunho de lançamento</translation>
    </message>
    <message>
        <source>due %@</source>
        <translation>vence %@</translation>
    </message>
    <message>
        <source>e.g. Office rent</source>
        <translation>ex.: Aluguel do escritório</translation>
    </message>
    <message>
        <source>e.g. Retainer · Acme</source>
        <translation>ex.: Mensalidade · Acme</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>encerrado</translation>
    </message>
    <message>
        <source>from Recurring · %@</source>
        <translation>de Recorrentes · %@</translation>
    </message>
    <message>
        <source>how many times</source>
        <translation>quantas vezes</translation>
    </message>
    <message>
        <source>how often (1 to 366)</source>
        <translation>com que frequência (1 a 366)</translation>
    </message>
    <message numerus="yes">
        <source>in %ld d</source>
        <translation>
            <numerusform>em %ld d</numerusform>
            <numerusform>em %ld d</numerusform>
        </translation>
    </message>
    <message>
        <source>in no total</source>
        <translation>em nenhum total</translation>
    </message>
    <message>
        <source>invoice %@, draft</source>
        <translation>fatura %@, rascunho</translation>
    </message>
    <message>
        <source>invoice %@, issued</source>
        <translation>fatura %@, emitida</translation>
    </message>
    <message>
        <source>invoice %@, issued (posts to the books)</source>
        <translation>fatura %@, emitida (contabiliza)</translation>
    </message>
    <message>
        <source>invoice, draft</source>
        <translation>fatura, rascunho</translation>
    </message>
    <message>
        <source>invoice, issued</source>
        <translation>fatura, emitida</translation>
    </message>
    <message>
        <source>last</source>
        <translation>última</translation>
    </message>
    <message>
        <source>last amount</source>
        <translation>último valor</translation>
    </message>
    <message>
        <source>last, %@ of %ld</source>
        <translation>última, %@ de %ld</translation>
    </message>
    <message>
        <source>made %ld</source>
        <translation>%ld criados</translation>
    </message>
    <message>
        <source>makes a bill and enters it</source>
        <translation>cria uma fatura de fornecedor e a lança</translation>
    </message>
    <message>
        <source>makes a draft bill for you</source>
        <translation>cria um rascunho de fatura de fornecedor para você</translation>
    </message>
    <message>
        <source>makes a draft invoice for you</source>
        <translation>cria um rascunho de fatura para você</translation>
    </message>
    <message>
        <source>makes an invoice and issues it</source>
        <translation>cria uma fatura e a emite</translation>
    </message>
    <message>
        <source>mo</source>
        <translation>mês</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mês</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>moved from %@</source>
        <translation>movida de %@</translation>
    </message>
    <message>
        <source>not in money in or out</source>
        <translation>nem em entradas nem em saídas</translation>
    </message>
    <message>
        <source>on</source>
        <translation>em</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>no dia</translation>
    </message>
    <message>
        <source>only a reminder</source>
        <translation>só um lembrete</translation>
    </message>
    <message>
        <source>records itself</source>
        <translation>registra sozinho</translation>
    </message>
    <message>
        <source>reminder only</source>
        <translation>só lembrete</translation>
    </message>
    <message>
        <source>the account it’s for</source>
        <translation>a conta de destino</translation>
    </message>
    <message>
        <source>the account it’s paid from</source>
        <translation>a conta de pagamento</translation>
    </message>
    <message>
        <source>the exchange rate</source>
        <translation>a taxa de câmbio</translation>
    </message>
    <message>
        <source>times</source>
        <translation>vezes</translation>
    </message>
    <message>
        <source>used for each run</source>
        <translation>usada em cada execução</translation>
    </message>
    <message>
        <source>waits as a draft for you</source>
        <translation>espera como rascunho para você</translation>
    </message>
    <message>
        <source>was %@</source>
        <translation>era %@</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>weekend: Friday before</source>
        <translation>fim de semana: sexta anterior</translation>
    </message>
    <message>
        <source>weekend: Monday after</source>
        <translation>fim de semana: segunda seguinte</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>year</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anos</translation>
    </message>
    <message>
        <source>“%@” changed while you were editing it</source>
        <translation>“%@” mudou enquanto você o editava</translation>
    </message>
    <message>
        <source>“%@” left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>“%@” saiu dos livros depois que este editor abriu. Salvar recoloca o que você digitou aqui.</translation>
    </message>
    <message>
        <source>“%@” posts now, as its item is set to record it.</source>
        <translation>“%@” é contabilizado agora, pois seu item está configurado para registrar.</translation>
    </message>
    <message>
        <source>“%@” was removed while you were editing it</source>
        <translation>“%@” foi removido enquanto você o editava</translation>
    </message>
    <message>
        <source>… last %@ · %ld runs</source>
        <translation>… última %@ · %ld execuções</translation>
    </message>
    <message>
        <source>%1$@ · due %2$@</source>
        <translation>%1$@ · vence %2$@</translation>
    </message>
    <message>
        <source>%@ in the period</source>
        <translation>%@ no período</translation>
    </message>
    <message>
        <source>%@ is before your books start (%@), so there is nothing to list yet.</source>
        <translation>%@ é anterior ao início dos seus livros (%@), então ainda não há nada para listar.</translation>
    </message>
    <message>
        <source>%@ isn’t in this report. Check it before exporting.</source>
        <translation>%@ não está neste relatório. Verifique antes de exportar.</translation>
    </message>
    <message>
        <source>%@ margin</source>
        <translation>margem de %@</translation>
    </message>
    <message>
        <source>%@ to date</source>
        <translation>%@ até hoje</translation>
    </message>
    <message>
        <source>%@, in millions</source>
        <translation>%@, em milhões</translation>
    </message>
    <message>
        <source>%@, in thousands</source>
        <translation>%@, em milhares</translation>
    </message>
    <message>
        <source>%@: none</source>
        <translation>%@: nenhum</translation>
    </message>
    <message numerus="yes">
        <source>%ld months</source>
        <translation>
            <numerusform>%ld mês</numerusform>
            <numerusform>%ld meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quarters</source>
        <translation>
            <numerusform>%ld trimestre</numerusform>
            <numerusform>%ld trimestres</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>A % is left blank when the base is zero or the result changes sign.</source>
        <translation>O % fica em branco quando a base é zero ou o resultado muda de sinal.</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are hidden.</source>
        <translation>Contas sem movimento no período ficam ocultas.</translation>
    </message>
    <message>
        <source>Accrual basis</source>
        <translation>Regime de competência</translation>
    </message>
    <message>
        <source>Aging lists what customers owe you and what you owe suppliers, once invoices or bills are issued.</source>
        <translation>A análise de vencimentos mostra o que os clientes devem a você e o que você deve a fornecedores, assim que faturas forem emitidas ou faturas de fornecedores lançadas.</translation>
    </message>
    <message>
        <source>Analyse with %@</source>
        <translation>Analisar com %@</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Custo médio</translation>
    </message>
    <message>
        <source>Average cost [per unit]</source>
        <translation>Preço médio</translation>
    </message>
    <message>
        <source>Balance-sheet accounts at their balance; income and expenses for this fiscal year.</source>
        <translation>Contas do balanço pelo saldo; receitas e despesas deste exercício.</translation>
    </message>
    <message>
        <source>Balanced · assets = liabilities + equity</source>
        <translation>Equilibrado · ativos = passivos + patrimônio</translation>
    </message>
    <message>
        <source>Balanced · debits = credits</source>
        <translation>Equilibrado · débitos = créditos</translation>
    </message>
    <message>
        <source>Best month</source>
        <translation>Melhor mês</translation>
    </message>
    <message>
        <source>Best quarter</source>
        <translation>Melhor trimestre</translation>
    </message>
    <message>
        <source>By age</source>
        <translation>Por idade</translation>
    </message>
    <message>
        <source>By invoice date</source>
        <translation>Por data da fatura</translation>
    </message>
    <message>
        <source>Cash basis</source>
        <translation>Regime de caixa</translation>
    </message>
    <message>
        <source>Cash basis is worked out for this report from the same entries: invoices and bills count when paid, in proportion to what was paid. Nothing in the books changes.</source>
        <translation>O regime de caixa é calculado para este relatório a partir dos mesmos lançamentos: faturas e faturas de fornecedores contam quando pagas, na proporção do valor pago. Nada muda nos livros.</translation>
    </message>
    <message>
        <source>Cash basis · income when it is received, expenses when they are paid</source>
        <translation>Regime de caixa · receitas quando recebidas, despesas quando pagas</translation>
    </message>
    <message>
        <source>Cash flow fills in once money moves in a bank or cash account.</source>
        <translation>O fluxo de caixa é preenchido assim que o dinheiro se move em uma conta bancária ou de caixa.</translation>
    </message>
    <message>
        <source>Cash on %@</source>
        <translation>Caixa em %@</translation>
    </message>
    <message>
        <source>Choose another model</source>
        <translation>Escolher outro modelo</translation>
    </message>
    <message>
        <source>Closing [report]</source>
        <translation>Saldo final</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Em dia</translation>
    </message>
    <message>
        <source>Customer · invoice</source>
        <translation>Cliente · fatura</translation>
    </message>
    <message>
        <source>Differs from %@ by %@</source>
        <translation>Difere de %@ em %@</translation>
    </message>
    <message>
        <source>Drafted by %@ from this report’s figures · %@</source>
        <translation>Redigido por %@ com os números deste relatório · %@</translation>
    </message>
    <message>
        <source>Each invoice under its customer or vendor.</source>
        <translation>Cada fatura sob seu cliente ou fornecedor.</translation>
    </message>
    <message>
        <source>End of last year [report]</source>
        <translation>Fim do ano passado</translation>
    </message>
    <message>
        <source>End of previous month</source>
        <translation>Fim do mês anterior</translation>
    </message>
    <message>
        <source>Expenses paid</source>
        <translation>Despesas pagas</translation>
    </message>
    <message>
        <source>FY %@</source>
        <translation>Exercício %@</translation>
    </message>
    <message>
        <source>FY %@ [in a sentence]</source>
        <translation>exercício %@</translation>
    </message>
    <message>
        <source>Figures up to %@ are final (books closed through that day); later ones can still change.</source>
        <translation>Os números até %@ são definitivos (livros fechados até esse dia); os posteriores ainda podem mudar.</translation>
    </message>
    <message>
        <source>Final [report]</source>
        <translation>Definitivo</translation>
    </message>
    <message>
        <source>Full [amounts]</source>
        <translation>Completos</translation>
    </message>
    <message>
        <source>Go to %@</source>
        <translation>Ir para %@</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>In millions</source>
        <translation>Em milhões</translation>
    </message>
    <message>
        <source>In the period</source>
        <translation>No período</translation>
    </message>
    <message>
        <source>In thousands</source>
        <translation>Em milhares</translation>
    </message>
    <message>
        <source>Income received</source>
        <translation>Receitas recebidas</translation>
    </message>
    <message>
        <source>Income, net</source>
        <translation>Rendimentos líquidos</translation>
    </message>
    <message>
        <source>Indirect method</source>
        <translation>Método indireto</translation>
    </message>
    <message>
        <source>Investments differ from your holdings by %@</source>
        <translation>Os investimentos diferem das suas posições em %@</translation>
    </message>
    <message>
        <source>Matches %@</source>
        <translation>Confere com %@</translation>
    </message>
    <message>
        <source>Matches %@ · %@</source>
        <translation>Confere com %@ · %@</translation>
    </message>
    <message>
        <source>Matches the banks</source>
        <translation>Confere com os bancos</translation>
    </message>
    <message>
        <source>Monthly average</source>
        <translation>Média mensal</translation>
    </message>
    <message>
        <source>Months [report]</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Months before your books start (%@) are left out.</source>
        <translation>Os meses anteriores ao início dos seus livros (%@) ficam de fora.</translation>
    </message>
    <message>
        <source>Entries dated before your books start (%@) count in the opening balances, not in this report: %@.</source>
        <translation>Os lançamentos com data anterior ao início dos seus livros (%@) contam nos saldos iniciais, não neste relatório: %@.</translation>
    </message>
    <message>
        <source>Movement [report]</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Net income</source>
        <translation>Lucro líquido</translation>
    </message>
    <message>
        <source>Net income · cash</source>
        <translation>Lucro líquido · caixa</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Próximos passos</translation>
    </message>
    <message>
        <source>Nothing sold or earned on investments yet.</source>
        <translation>Nada vendido ou ganho com investimentos ainda.</translation>
    </message>
    <message>
        <source>Off by %@ against the banks</source>
        <translation>Diferença de %@ em relação aos bancos</translation>
    </message>
    <message>
        <source>Off by %@ · assets differ from liabilities + equity</source>
        <translation>Diferença de %@ · ativos diferem de passivos + patrimônio</translation>
    </message>
    <message>
        <source>Off by %@ · debits and credits differ</source>
        <translation>Diferença de %@ · débitos e créditos diferem</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Mais antigas primeiro</translation>
    </message>
    <message>
        <source>One row per customer or vendor.</source>
        <translation>Uma linha por cliente ou fornecedor.</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@ with your key. No tools, no other data from your books.</source>
        <translation>Apenas os números e o período deste relatório, enviados a %@ com sua chave. Sem ferramentas, sem outros dados dos seus livros.</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, through the %@ app on this computer and your own account. No tools, no other data from your books. Kelvo never uploads anything itself.</source>
        <translation>Apenas os números e o período deste relatório, pelo app %@ deste computador e sua própria conta. Sem ferramentas, sem outros dados dos seus livros. O Kelvo nunca envia nada por conta própria.</translation>
    </message>
    <message>
        <source>Opening [report]</source>
        <translation>Saldo inicial</translation>
    </message>
    <message>
        <source>Over %@</source>
        <translation>Mais de %@</translation>
    </message>
    <message>
        <source>Over %@ days</source>
        <translation>Mais de %@ dias</translation>
    </message>
    <message>
        <source>Over %@ months</source>
        <translation>Mais de %@ meses</translation>
    </message>
    <message>
        <source>Over 1 month</source>
        <translation>Mais de 1 mês</translation>
    </message>
    <message>
        <source>Owed to you</source>
        <translation>Devido a você</translation>
    </message>
    <message>
        <source>Partly final</source>
        <translation>Parcialmente definitivo</translation>
    </message>
    <message>
        <source>Payables aging</source>
        <translation>Vencimentos de contas a pagar</translation>
    </message>
    <message>
        <source>Previous period</source>
        <translation>Período anterior</translation>
    </message>
    <message>
        <source>Profit &amp; loss fills in as soon as you record income or an expense. Record a transaction, create an invoice, or import a bank statement.</source>
        <translation>A demonstração do resultado é preenchida assim que você registrar uma receita ou despesa. Registre uma transação, crie uma fatura ou importe um extrato bancário.</translation>
    </message>
    <message>
        <source>Profit and loss</source>
        <translation>Demonstração do resultado</translation>
    </message>
    <message>
        <source>Q%@ %@</source>
        <translation>T%@ %@</translation>
    </message>
    <message>
        <source>Quarterly average</source>
        <translation>Média trimestral</translation>
    </message>
    <message>
        <source>Quarters [report]</source>
        <translation>Trimestres</translation>
    </message>
    <message>
        <source>Realized gains</source>
        <translation>Ganhos/perdas realizados</translation>
    </message>
    <message>
        <source>Realized gains and investment income</source>
        <translation>Ganhos/perdas realizados e rendimentos de investimentos</translation>
    </message>
    <message>
        <source>Receivables aging</source>
        <translation>Vencimentos de contas a receber</translation>
    </message>
    <message>
        <source>Same period last year</source>
        <translation>Mesmo período do ano passado</translation>
    </message>
    <message>
        <source>Show this account’s entries</source>
        <translation>Mostrar os lançamentos desta conta</translation>
    </message>
    <message>
        <source>Since fiscal year start</source>
        <translation>Desde o início do exercício</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Supplier · bill</source>
        <translation>Fornecedor · fatura de fornecedor</translation>
    </message>
    <message>
        <source>Tax withheld</source>
        <translation>Imposto retido</translation>
    </message>
    <message>
        <source>The balance sheet fills in as soon as you record an opening balance or a transaction.</source>
        <translation>O balanço patrimonial é preenchido assim que você registrar um saldo inicial ou uma transação.</translation>
    </message>
    <message>
        <source>The books are closed for this whole period</source>
        <translation>Os livros estão fechados para todo este período</translation>
    </message>
    <message>
        <source>The books are closed through %@, so these figures are final. Reopen in Settings › Fiscal year &amp; closing.</source>
        <translation>Os livros estão fechados até %@, então estes números são definitivos. Reabra em Ajustes › Exercício e fechamento.</translation>
    </message>
    <message>
        <source>The columns read %@.</source>
        <translation>As colunas são %@.</translation>
    </message>
    <message>
        <source>The trial balance lists every account once something is posted.</source>
        <translation>O balancete lista cada conta assim que algo for lançado.</translation>
    </message>
    <message>
        <source>Unpaid bills</source>
        <translation>Faturas de fornecedores não pagas</translation>
    </message>
    <message>
        <source>Unrealized gains (holdings not sold) are on the Balance sheet and in Profit &amp; loss, not here.</source>
        <translation>Ganhos/perdas não realizados (posições não vendidas) estão no balanço patrimonial e na demonstração do resultado, não aqui.</translation>
    </message>
    <message>
        <source>Up to 1 month</source>
        <translation>Até 1 mês</translation>
    </message>
    <message>
        <source>Use %@ instead</source>
        <translation>Usar %@ em vez disso</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Weakest month</source>
        <translation>Mês mais fraco</translation>
    </message>
    <message>
        <source>Weakest quarter</source>
        <translation>Trimestre mais fraco</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>O que mudou</translation>
    </message>
    <message>
        <source>Years [report]</source>
        <translation>Anos</translation>
    </message>
    <message>
        <source>Years are your fiscal year (from %@)</source>
        <translation>Os anos seguem seu exercício (a partir de %@)</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Você deve</translation>
    </message>
    <message>
        <source>Your figures are already short: thousands would round them away.</source>
        <translation>Seus números já são curtos: em milhares seriam arredondados para nada.</translation>
    </message>
    <message>
        <source>accounts with no activity are hidden (View)</source>
        <translation>contas sem movimento estão ocultas (Ver)</translation>
    </message>
    <message>
        <source>accrual basis: %@</source>
        <translation>competência: %@</translation>
    </message>
    <message>
        <source>aged by invoice date in %@</source>
        <translation>idade pela data da fatura em %@</translation>
    </message>
    <message>
        <source>balance-sheet accounts at their balance; income and expenses for the fiscal year from %@</source>
        <translation>contas do balanço pelo saldo; receitas e despesas do exercício a partir de %@</translation>
    </message>
    <message>
        <source>bank and cash accounts %@</source>
        <translation>contas bancárias e de caixa %@</translation>
    </message>
    <message>
        <source>by due date</source>
        <translation>pela data de vencimento</translation>
    </message>
    <message>
        <source>compared with %@</source>
        <translation>comparado com %@</translation>
    </message>
    <message>
        <source>edited by you</source>
        <translation>editado por você</translation>
    </message>
    <message>
        <source>equals total assets</source>
        <translation>igual ao total de ativos</translation>
    </message>
    <message>
        <source>fiscal year from %@</source>
        <translation>exercício a partir de %@</translation>
    </message>
    <message>
        <source>lateness counts from the due date</source>
        <translation>o atraso conta a partir do vencimento</translation>
    </message>
    <message>
        <source>nothing sold in %@</source>
        <translation>nada vendido em %@</translation>
    </message>
    <message>
        <source>one row per customer or vendor (View › Show invoices for the detail)</source>
        <translation>uma linha por cliente ou fornecedor (Ver › Mostrar faturas para o detalhe)</translation>
    </message>
    <message>
        <source>overpayments and credits are listed apart</source>
        <translation>pagamentos a maior e créditos são listados à parte</translation>
    </message>
    <message>
        <source>unrealized gains are on the Balance sheet and in Profit and loss</source>
        <translation>ganhos/perdas não realizados estão no balanço patrimonial e na demonstração do resultado</translation>
    </message>
    <message>
        <source>— %@ is before your books start (%@), so there’s nothing to compare with yet.</source>
        <translation>— %@ é anterior ao início dos seus livros (%@), então ainda não há com o que comparar.</translation>
    </message>
    <message>
        <source>Accrual</source>
        <translation>Competência</translation>
    </message>
    <message>
        <source>Age by</source>
        <translation>Idade por</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Regime</translation>
    </message>
    <message>
        <source>Before your books start</source>
        <translation>Antes do início dos seus livros</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Click a line to open its entry</source>
        <translation>Clique em uma linha para abrir o lançamento</translation>
    </message>
    <message>
        <source>Earlier columns</source>
        <translation>Colunas anteriores</translation>
    </message>
    <message>
        <source>Fiscal year &amp; closing</source>
        <translation>Exercício e fechamento</translation>
    </message>
    <message>
        <source>Import statement</source>
        <translation>Importar extrato</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>Data da fatura</translation>
    </message>
    <message>
        <source>Later columns</source>
        <translation>Colunas posteriores</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>Nenhum lançamento neste período.</translation>
    </message>
    <message>
        <source>Nothing posted yet</source>
        <translation>Nada lançado ainda</translation>
    </message>
    <message>
        <source>Open in General ledger</source>
        <translation>Abrir no razão geral</translation>
    </message>
    <message>
        <source>Show account codes</source>
        <translation>Mostrar códigos de conta</translation>
    </message>
    <message>
        <source>Show accounts with no activity</source>
        <translation>Mostrar contas sem movimento</translation>
    </message>
    <message>
        <source>Show invoices</source>
        <translation>Mostrar faturas</translation>
    </message>
    <message>
        <source>credit</source>
        <translation>crédito</translation>
    </message>
    <message>
        <source>%@ by %@</source>
        <translation>%@ até %@</translation>
    </message>
    <message>
        <source>%@ · overdue</source>
        <translation>%@ · em atraso</translation>
    </message>
    <message numerus="yes">
        <source>%ld items · all booked</source>
        <translation>
            <numerusform>%ld item · lançado</numerusform>
            <numerusform>%ld itens · todos lançados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue · %@</source>
        <translation>
            <numerusform>1 em atraso · %2$@</numerusform>
            <numerusform>%ld em atraso · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items due</source>
        <translation>
            <numerusform>%ld item recorrente pendente</numerusform>
            <numerusform>%ld itens recorrentes pendentes</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to today</source>
        <translation>Voltar para hoje</translation>
    </message>
    <message>
        <source>Cash after</source>
        <translation>Caixa depois</translation>
    </message>
    <message>
        <source>Cash at end of day</source>
        <translation>Caixa no fim do dia</translation>
    </message>
    <message>
        <source>Cash at end, %@</source>
        <translation>Caixa no fim, %@</translation>
    </message>
    <message>
        <source>Cash today</source>
        <translation>Caixa hoje</translation>
    </message>
    <message>
        <source>Cash today · %@</source>
        <translation>Caixa hoje · %@</translation>
    </message>
    <message>
        <source>Click to see the list</source>
        <translation>Clique para ver a lista</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts</source>
        <translation>
            <numerusform>Criar %ld rascunho</numerusform>
            <numerusform>Criar %ld rascunhos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts for recurring items due by today?</source>
        <translation>
            <numerusform>Criar %ld rascunho para os itens recorrentes pendentes até hoje?</numerusform>
            <numerusform>Criar %ld rascunhos para os itens recorrentes pendentes até hoje?</numerusform>
        </translation>
    </message>
    <message>
        <source>Create drafts…</source>
        <translation>Criar rascunhos…</translation>
    </message>
    <message>
        <source>Draft entry · doesn’t move cash</source>
        <translation>Lançamento em rascunho · não movimenta caixa</translation>
    </message>
    <message>
        <source>Draft · not cash</source>
        <translation>Rascunho · sem caixa</translation>
    </message>
    <message>
        <source>Draft, not cash · %@</source>
        <translation>Rascunho, sem caixa · %@</translation>
    </message>
    <message>
        <source>Due · invoice or bill</source>
        <translation>Vence · fatura ou fatura de fornecedor</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Expected in</source>
        <translation>Entradas previstas</translation>
    </message>
    <message>
        <source>Expected out</source>
        <translation>Saídas previstas</translation>
    </message>
    <message>
        <source>Investments · expected, from last year</source>
        <translation>Investimentos · previsto, com base no ano passado</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Lowest point</source>
        <translation>Ponto mais baixo</translation>
    </message>
    <message>
        <source>New on %@</source>
        <translation>Nova em %@</translation>
    </message>
    <message>
        <source>New transaction on %@</source>
        <translation>Nova transação em %@</translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation>Próximos 14 dias</translation>
    </message>
    <message>
        <source>Nothing booked or scheduled this month.</source>
        <translation>Nada lançado ou programado neste mês.</translation>
    </message>
    <message>
        <source>Nothing due in the next two weeks.</source>
        <translation>Nada vence nas próximas duas semanas.</translation>
    </message>
    <message>
        <source>Nothing in %@</source>
        <translation>Nada em %@</translation>
    </message>
    <message>
        <source>Nothing is booked or scheduled this month.</source>
        <translation>Nada lançado ou programado neste mês.</translation>
    </message>
    <message>
        <source>Nothing on this day</source>
        <translation>Nada neste dia</translation>
    </message>
    <message>
        <source>Open in Taxes</source>
        <translation>Abrir em Impostos</translation>
    </message>
    <message>
        <source>Overdue invoices and non-cash drafts aren’t counted</source>
        <translation>Faturas em atraso e rascunhos sem caixa não são contados</translation>
    </message>
    <message>
        <source>Overdue items and drafts don’t change “Cash after” until they’re paid or posted.</source>
        <translation>Itens em atraso e rascunhos não alteram “Caixa depois” até serem pagos ou lançados.</translation>
    </message>
    <message>
        <source>Planned · recurring</source>
        <translation>Planejado · recorrente</translation>
    </message>
    <message>
        <source>Projected %@</source>
        <translation>Previsto %@</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Record payment…</source>
        <translation>Registrar pagamento…</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Registrar…</translation>
    </message>
    <message>
        <source>Review drafts</source>
        <translation>Revisar rascunhos</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Showing drafts that move no cash</source>
        <translation>Mostrando rascunhos que não movimentam caixa</translation>
    </message>
    <message>
        <source>Showing overdue items</source>
        <translation>Mostrando itens em atraso</translation>
    </message>
    <message>
        <source>Tax deadline</source>
        <translation>Prazo fiscal</translation>
    </message>
    <message>
        <source>Tax deadline · %@</source>
        <translation>Prazo fiscal · %@</translation>
    </message>
    <message>
        <source>These books start in %@, so there’s nothing booked or scheduled this month.</source>
        <translation>Estes livros começam em %@, por isso nada está lançado ou programado neste mês.</translation>
    </message>
    <message>
        <source>Today is %@</source>
        <translation>Hoje é %@</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Em dia</translation>
    </message>
    <message>
        <source>Week of %@ – %@</source>
        <translation>Semana de %@ a %@</translation>
    </message>
    <message>
        <source>Week · cash</source>
        <translation>Semana · caixa</translation>
    </message>
    <message>
        <source>and %ld more</source>
        <translation>e mais %ld</translation>
    </message>
    <message>
        <source>bill</source>
        <translation>fatura de fornecedor</translation>
    </message>
    <message>
        <source>booked net</source>
        <translation>líquido lançado</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>cupom</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>dividendo</translation>
    </message>
    <message>
        <source>half-year interest</source>
        <translation>juros semestrais</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>juros</translation>
    </message>
    <message>
        <source>matures</source>
        <translation>vence</translation>
    </message>
    <message>
        <source>paid back</source>
        <translation>reembolsado</translation>
    </message>
    <message>
        <source>%@ entered</source>
        <translation>%@ registrada</translation>
    </message>
    <message>
        <source>%@ issued</source>
        <translation>%@ emitida</translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts are dated on or before then. They can’t be posted after closing.</source>
        <translation>
            <numerusform>%ld rascunho tem data igual ou anterior. Não poderá ser lançado depois do fechamento.</numerusform>
            <numerusform>%ld rascunhos têm data igual ou anterior. Não poderão ser lançados depois do fechamento.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld contacts</source>
        <translation>%ld de %ld contatos</translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue</source>
        <translation>
            <numerusform>%ld em atraso</numerusform>
            <numerusform>%ld em atraso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld prices are older than %@</source>
        <translation>
            <numerusform>%ld preço é anterior a %@</numerusform>
            <numerusform>%ld preços são anteriores a %@</numerusform>
        </translation>
    </message>
    <message>
        <source>1–30 days</source>
        <translation>1–30 dias</translation>
    </message>
    <message>
        <source>31–60 days</source>
        <translation>31–60 dias</translation>
    </message>
    <message>
        <source>61–90 days</source>
        <translation>61–90 dias</translation>
    </message>
    <message>
        <source>Add customers and vendors to tag entries, invoices and bills.</source>
        <translation>Adicione clientes e fornecedores para associar lançamentos, faturas e faturas de fornecedores.</translation>
    </message>
    <message>
        <source>Archived contacts leave the lists and pickers. Their history stays in the books, and Restore brings them back.</source>
        <translation>Os contatos arquivados saem das listas e seletores. O histórico fica nos livros e Restaurar os traz de volta.</translation>
    </message>
    <message>
        <source>Avg. days to pay</source>
        <translation>Dias médios de pagamento</translation>
    </message>
    <message>
        <source>Billed this year</source>
        <translation>Faturado este ano</translation>
    </message>
    <message>
        <source>Close through</source>
        <translation>Fechar até</translation>
    </message>
    <message>
        <source>Closed through %@.</source>
        <translation>Fechado até %@.</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>Pessoa de contato</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>Não foi possível reabrir</translation>
    </message>
    <message>
        <source>Customer and vendor</source>
        <translation>Cliente e fornecedor</translation>
    </message>
    <message>
        <source>Customer since %@</source>
        <translation>Cliente desde %@</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Customers owe you</source>
        <translation>Os clientes devem a você</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Days until due. Sets the due date on new documents.</source>
        <translation>Dias até o vencimento. Define a data de vencimento dos novos documentos.</translation>
    </message>
    <message>
        <source>Default currency</source>
        <translation>Moeda padrão</translation>
    </message>
    <message>
        <source>Default · %@</source>
        <translation>Padrão · %@</translation>
    </message>
    <message>
        <source>Document language</source>
        <translation>Idioma do documento</translation>
    </message>
    <message>
        <source>Edit tax code</source>
        <translation>Editar código de imposto</translation>
    </message>
    <message>
        <source>Every digit is kept.</source>
        <translation>Todos os dígitos são mantidos.</translation>
    </message>
    <message>
        <source>Everything after the opening balances can be changed again, by you and by agents. Close them again when you’re done.</source>
        <translation>Tudo o que vem depois dos saldos iniciais pode voltar a ser alterado, por você e pelos agentes. Feche-os de novo quando terminar.</translation>
    </message>
    <message>
        <source>Exempt [tax kind]</source>
        <translation>Isento</translation>
    </message>
    <message>
        <source>Exempt codes post nowhere</source>
        <translation>Os códigos isentos não são lançados</translation>
    </message>
    <message>
        <source>Exempt sales are listed on sales returns; nothing is owed on them.</source>
        <translation>As vendas isentas constam das declarações de vendas; não há nada a pagar sobre elas.</translation>
    </message>
    <message>
        <source>Has open balance</source>
        <translation>Com saldo em aberto</translation>
    </message>
    <message>
        <source>Hidden from lists and pickers. Its history stays in the books.</source>
        <translation>Oculto das listas e seletores. O histórico fica nos livros.</translation>
    </message>
    <message>
        <source>Holdings at market are at their %@ prices.</source>
        <translation>As posições a valor de mercado estão aos preços de %@.</translation>
    </message>
    <message>
        <source>Invoiced this year</source>
        <translation>Faturado este ano</translation>
    </message>
    <message>
        <source>Invoices, payments and credits in the period, with what’s still open. Send it to chase payment.</source>
        <translation>Faturas, pagamentos e créditos do período, com o que ainda está em aberto. Envie-o para cobrar o pagamento.</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Última atividade</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Em atraso</translation>
    </message>
    <message>
        <source>New invoices for %@ start in %@ and %@, written %@. Each invoice can still be changed.</source>
        <translation>As novas faturas para %@ começam em %@ e %@, escritas %@. Cada fatura ainda pode ser alterada.</translation>
    </message>
    <message>
        <source>New tax code</source>
        <translation>Novo código de imposto</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Sem conta</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>Ainda sem contatos</translation>
    </message>
    <message>
        <source>No email or phone yet</source>
        <translation>Ainda sem e-mail nem telefone</translation>
    </message>
    <message>
        <source>No return to file</source>
        <translation>Sem declaração a entregar</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Not tracked</source>
        <translation>Sem acompanhamento</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be changed, by you or by any AI agent. Reports up to then become Final. No entry is posted and no money moves. Reopen undoes it.</source>
        <translation>Nada nesse dia ou antes poderá ser alterado, nem por você nem por qualquer agente de IA. Os relatórios até essa data ficam definitivos. Nenhum lançamento é feito e nenhum dinheiro se move. Reabrir desfaz isso.</translation>
    </message>
    <message>
        <source>Open balance</source>
        <translation>Saldo em aberto</translation>
    </message>
    <message>
        <source>Open: nothing is locked.</source>
        <translation>Aberto: nada está bloqueado.</translation>
    </message>
    <message>
        <source>Open: only the opening balances on %@ are locked.</source>
        <translation>Aberto: só os saldos iniciais de %@ estão bloqueados.</translation>
    </message>
    <message>
        <source>Optional. Printed as “Attn.” under their name on invoices.</source>
        <translation>Opcional. Impresso como “A/C” abaixo do nome nas faturas.</translation>
    </message>
    <message>
        <source>Over 90 days</source>
        <translation>Mais de 90 dias</translation>
    </message>
    <message>
        <source>Owes you</source>
        <translation>Deve a você</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documentos PDF</translation>
    </message>
    <message>
        <source>Paper for this contact</source>
        <translation>Documentos para este contato</translation>
    </message>
    <message>
        <source>Payment made · %@</source>
        <translation>Pagamento efetuado · %@</translation>
    </message>
    <message>
        <source>Payment received · %@</source>
        <translation>Pagamento recebido · %@</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Posts to</source>
        <translation>Lançado em</translation>
    </message>
    <message>
        <source>Purchase [tax kind]</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Refund paid · %@</source>
        <translation>Reembolso pago · %@</translation>
    </message>
    <message>
        <source>Refund received · %@</source>
        <translation>Reembolso recebido · %@</translation>
    </message>
    <message>
        <source>Reopen the books?</source>
        <translation>Reabrir os livros?</translation>
    </message>
    <message>
        <source>Return due</source>
        <translation>Prazo da declaração</translation>
    </message>
    <message>
        <source>Revalue investments</source>
        <translation>Reavaliar investimentos</translation>
    </message>
    <message>
        <source>Sales [tax kind]</source>
        <translation>Vendas</translation>
    </message>
    <message>
        <source>Search name, email, phone, tax ID</source>
        <translation>Procurar nome, e-mail, telefone, NIF/CNPJ</translation>
    </message>
    <message>
        <source>Show drafts</source>
        <translation>Ver rascunhos</translation>
    </message>
    <message>
        <source>Statement %@ %@</source>
        <translation>Extrato %@ %@</translation>
    </message>
    <message>
        <source>Statement %@ [customer]</source>
        <translation>Extrato %@</translation>
    </message>
    <message>
        <source>Statement for %@</source>
        <translation>Extrato para %@</translation>
    </message>
    <message>
        <source>Statement…</source>
        <translation>Extrato de conta…</translation>
    </message>
    <message>
        <source>The deadline (%@ each year) shows on your Calendar.</source>
        <translation>O prazo (%@ de cada ano) aparece no seu Calendário.</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each month) shows on your Calendar.</source>
        <translation>O prazo (dia %@ após cada mês) aparece no seu Calendário.</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each quarter) shows on your Calendar.</source>
        <translation>O prazo (dia %@ após cada trimestre) aparece no seu Calendário.</translation>
    </message>
    <message>
        <source>They still owe you %@.</source>
        <translation>Ainda devem %@ a você.</translation>
    </message>
    <message>
        <source>Try another tab or filter, or clear the search.</source>
        <translation>Tente outra aba ou filtro, ou limpe a pesquisa.</translation>
    </message>
    <message>
        <source>Try another tab, search or filter.</source>
        <translation>Tente outra aba, pesquisa ou filtro.</translation>
    </message>
    <message>
        <source>Use the rates that apply to your business. Tag invoice, bill or payroll lines with this code.</source>
        <translation>Use as taxas que se aplicam ao seu negócio. Marque com este código as linhas de faturas, faturas de fornecedor ou salários.</translation>
    </message>
    <message>
        <source>Usual account</source>
        <translation>Conta habitual</translation>
    </message>
    <message>
        <source>VAT-11</source>
        <translation>IVA-23</translation>
    </message>
    <message>
        <source>Vendor since %@</source>
        <translation>Fornecedor desde %@</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Fornecedores</translation>
    </message>
    <message>
        <source>Withholding [tax kind]</source>
        <translation>Retenção</translation>
    </message>
    <message>
        <source>You owe vendors</source>
        <translation>Deve a fornecedores</translation>
    </message>
    <message>
        <source>You still owe them %@.</source>
        <translation>Você ainda deve %@ a eles.</translation>
    </message>
    <message>
        <source>change to book %@</source>
        <translation>variação contábil %@</translation>
    </message>
    <message>
        <source>e.g. Acme Robotics</source>
        <translation>ex.: Acme Robotics</translation>
    </message>
    <message>
        <source>e.g. Dana Whitfield, Accounts payable</source>
        <translation>ex.: Dana Whitfield, Contas a pagar</translation>
    </message>
    <message>
        <source>e.g. Value added tax</source>
        <translation>ex.: Imposto sobre valor agregado</translation>
    </message>
    <message>
        <source>this contact</source>
        <translation>este contato</translation>
    </message>
    <message numerus="yes">
        <source>used on %ld lines</source>
        <translation>
            <numerusform>usado em %ld linha</numerusform>
            <numerusform>usado em %ld linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>used on 1 line</source>
        <translation>usado em 1 linha</translation>
    </message>
    <message>
        <source>%@ · credit on %@</source>
        <translation>%@ · crédito sobre %@</translation>
    </message>
    <message>
        <source>Charges − payments</source>
        <translation>Débitos − pagamentos</translation>
    </message>
    <message>
        <source>Date · document</source>
        <translation>Data · documento</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Saldo inicial</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Extrato de conta</translation>
    </message>
    <message>
        <source>Still open</source>
        <translation>Em aberto</translation>
    </message>
    <message>
        <source>Assets equal liabilities plus equity</source>
        <translation>O ativo é igual ao passivo mais o patrimônio líquido</translation>
    </message>
    <message>
        <source>Bought investments</source>
        <translation>Investimentos comprados</translation>
    </message>
    <message>
        <source>Cash at the end</source>
        <translation>Caixa no fim</translation>
    </message>
    <message>
        <source>Cash at the start</source>
        <translation>Caixa no início</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Cost of revenue</source>
        <translation>Custo da receita</translation>
    </message>
    <message>
        <source>Credits and overpayments</source>
        <translation>Créditos e pagamentos a maior</translation>
    </message>
    <message>
        <source>Credits from suppliers</source>
        <translation>Créditos de fornecedores</translation>
    </message>
    <message>
        <source>Debits equal credits</source>
        <translation>Os débitos são iguais aos créditos</translation>
    </message>
    <message>
        <source>Earnings from earlier years</source>
        <translation>Lucros de exercícios anteriores</translation>
    </message>
    <message>
        <source>Earnings before the books start</source>
        <translation>Resultados anteriores ao início dos livros</translation>
    </message>
    <message>
        <source>Financing activities</source>
        <translation>Atividades de financiamento</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho/perda</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>Lucro bruto</translation>
    </message>
    <message>
        <source>Income · gross, tax withheld and net</source>
        <translation>Rendimentos · bruto, imposto retido e líquido</translation>
    </message>
    <message>
        <source>Investing activities</source>
        <translation>Atividades de investimento</translation>
    </message>
    <message>
        <source>Investments match your holdings</source>
        <translation>Os investimentos conferem com suas posições</translation>
    </message>
    <message>
        <source>Less income reinvested · not cash</source>
        <translation>Menos rendimentos reinvestidos · não caixa</translation>
    </message>
    <message>
        <source>Less realized gains · counted in investing</source>
        <translation>Menos ganhos/perdas realizados · contados em investimento</translation>
    </message>
    <message>
        <source>Less unrealized gains · not cash</source>
        <translation>Menos ganhos/perdas não realizados · não caixa</translation>
    </message>
    <message>
        <source>Matches the change in your bank balances</source>
        <translation>Confere com a variação dos seus saldos bancários</translation>
    </message>
    <message>
        <source>Net cash from financing activities</source>
        <translation>Caixa líquido das atividades de financiamento</translation>
    </message>
    <message>
        <source>Net cash from investing activities</source>
        <translation>Caixa líquido das atividades de investimento</translation>
    </message>
    <message>
        <source>Net cash from operating activities</source>
        <translation>Caixa líquido das atividades operacionais</translation>
    </message>
    <message>
        <source>Net change in cash</source>
        <translation>Variação líquida do caixa</translation>
    </message>
    <message>
        <source>Net income, year to date</source>
        <translation>Lucro líquido no ano até a data</translation>
    </message>
    <message>
        <source>No contact</source>
        <translation>Sem contato</translation>
    </message>
    <message>
        <source>No income in this period</source>
        <translation>Sem rendimentos neste período</translation>
    </message>
    <message>
        <source>Nothing in this period</source>
        <translation>Nada neste período</translation>
    </message>
    <message>
        <source>Nothing sold in this period</source>
        <translation>Nada vendido neste período</translation>
    </message>
    <message>
        <source>Operating activities</source>
        <translation>Atividades operacionais</translation>
    </message>
    <message>
        <source>Operating expenses</source>
        <translation>Despesas operacionais</translation>
    </message>
    <message>
        <source>Operating profit</source>
        <translation>Lucro operacional</translation>
    </message>
    <message>
        <source>Other income and expenses</source>
        <translation>Outras receitas e despesas</translation>
    </message>
    <message>
        <source>Other income · investments</source>
        <translation>Outras receitas · investimentos</translation>
    </message>
    <message>
        <source>Proceeds</source>
        <translation>Receita da venda</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Realized gains and income</source>
        <translation>Ganhos/perdas realizados e rendimentos</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Receita de vendas</translation>
    </message>
    <message>
        <source>Sold %@</source>
        <translation>Venda de %@</translation>
    </message>
    <message>
        <source>Sold investments</source>
        <translation>Investimentos vendidos</translation>
    </message>
    <message>
        <source>Total assets</source>
        <translation>Total de ativos</translation>
    </message>
    <message>
        <source>Total cost of revenue</source>
        <translation>Total do custo da receita</translation>
    </message>
    <message>
        <source>Total equity</source>
        <translation>Total do patrimônio</translation>
    </message>
    <message>
        <source>Total from investments</source>
        <translation>Resultado dos investimentos</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>Total de receitas</translation>
    </message>
    <message>
        <source>Total liabilities</source>
        <translation>Total de passivos</translation>
    </message>
    <message>
        <source>Total liabilities &amp; equity</source>
        <translation>Total de passivos e patrimônio</translation>
    </message>
    <message>
        <source>Total operating expenses</source>
        <translation>Total de despesas operacionais</translation>
    </message>
    <message>
        <source>Total other income and expenses</source>
        <translation>Total de outras receitas e despesas</translation>
    </message>
    <message>
        <source>Total owed to you</source>
        <translation>Total devido a você</translation>
    </message>
    <message>
        <source>Total realized gains</source>
        <translation>Total de ganhos/perdas realizados</translation>
    </message>
    <message>
        <source>Total you owe</source>
        <translation>Total que você deve</translation>
    </message>
    <message>
        <source>Payables</source>
        <translation>A pagar</translation>
    </message>
    <message>
        <source>Receivables</source>
        <translation>A receber</translation>
    </message>
    <message>
        <source>Cash [basis]</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Períodos</translation>
    </message>
    <message>
        <source>View [report menu]</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>%@ mo if all income stopped</source>
        <translation>%@ meses se toda a receita parar</translation>
    </message>
    <message>
        <source>%@ months if you sold investments</source>
        <translation>%@ meses se vender os investimentos</translation>
    </message>
    <message>
        <source>%@ profit</source>
        <translation>Lucro de %@</translation>
    </message>
    <message>
        <source>%@ unrealized</source>
        <translation>%@ não realizado</translation>
    </message>
    <message>
        <source>%@ vs %@</source>
        <translation>%@ vs %@</translation>
    </message>
    <message>
        <source>%@ vs the 12 months before</source>
        <translation>%@ vs os 12 meses anteriores</translation>
    </message>
    <message>
        <source>%@ · %@ vs %@</source>
        <translation>%@ · %@ vs %@</translation>
    </message>
    <message>
        <source>%@ × %@</source>
        <translation>%@ × %@</translation>
    </message>
    <message>
        <source>%@%% margin</source>
        <translation>%@%% de margem</translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings</source>
        <translation>
            <numerusform>%ld posição</numerusform>
            <numerusform>%ld posições</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld done</source>
        <translation>%ld de %ld concluídos</translation>
    </message>
    <message>
        <source>ARR</source>
        <translation>Receita recorrente anual</translation>
    </message>
    <message>
        <source>ARR %@</source>
        <translation>%@ por ano</translation>
    </message>
    <message>
        <source>All-time %@</source>
        <translation>Total %@</translation>
    </message>
    <message>
        <source>All-time revenue</source>
        <translation>Receita total</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Atrasado</translation>
    </message>
    <message>
        <source>Breached</source>
        <translation>Violado</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartões</translation>
    </message>
    <message>
        <source>Cash in vs out</source>
        <translation>Entradas vs saídas de caixa</translation>
    </message>
    <message>
        <source>Cash ÷ average monthly costs, if all income stopped</source>
        <translation>Caixa ÷ custos mensais médios, se toda a receita parar</translation>
    </message>
    <message>
        <source>Click to see transactions</source>
        <translation>Clique para ver as transações</translation>
    </message>
    <message>
        <source>Continue setup</source>
        <translation>Continuar configuração</translation>
    </message>
    <message>
        <source>Everything earned since day one</source>
        <translation>Tudo o que foi ganho desde o primeiro dia</translation>
    </message>
    <message>
        <source>Finish setting up your books</source>
        <translation>Conclua a configuração dos seus livros</translation>
    </message>
    <message>
        <source>Fixed amount</source>
        <translation>Valor fixo</translation>
    </message>
    <message numerus="yes">
        <source>From %ld recurring items</source>
        <translation>
            <numerusform>De %ld item recorrente</numerusform>
            <numerusform>De %ld itens recorrentes</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth needs 2 years of books</source>
        <translation>O crescimento precisa de 2 anos de livros</translation>
    </message>
    <message>
        <source>Growth vs last year</source>
        <translation>Crescimento vs ano passado</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Saudável</translation>
    </message>
    <message>
        <source>Holdings at market value</source>
        <translation>Posições a valor de mercado</translation>
    </message>
    <message>
        <source>Income over the past 12 months</source>
        <translation>Receita dos últimos 12 meses</translation>
    </message>
    <message>
        <source>Last 12 months: %@</source>
        <translation>Últimos 12 meses: %@</translation>
    </message>
    <message>
        <source>MRR</source>
        <translation>Receita recorrente mensal</translation>
    </message>
    <message>
        <source>Met</source>
        <translation>Atingido</translation>
    </message>
    <message>
        <source>Monthly income from recurring items</source>
        <translation>Receita mensal de itens recorrentes</translation>
    </message>
    <message>
        <source>Needs a month of costs</source>
        <translation>Precisa de um mês de custos</translation>
    </message>
    <message>
        <source>Needs a year of books</source>
        <translation>Precisa de um ano de livros</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Precisa de atenção</translation>
    </message>
    <message>
        <source>No targets yet. Set one in Goals, like %@ MRR by June.</source>
        <translation>Ainda não há metas. Crie uma em Metas, como %@ de receita recorrente mensal até junho.</translation>
    </message>
    <message>
        <source>Not burning · %@ / mo</source>
        <translation>Sem consumo · %@ / mês</translation>
    </message>
    <message>
        <source>On pace</source>
        <translation>No ritmo</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Abrir tudo</translation>
    </message>
    <message>
        <source>Operating cost</source>
        <translation>Despesas operacionais</translation>
    </message>
    <message>
        <source>Plus cash, less debts</source>
        <translation>Mais caixa, menos dívidas</translation>
    </message>
    <message>
        <source>Plus investments</source>
        <translation>Mais investimentos</translation>
    </message>
    <message>
        <source>Profit (12 mo)</source>
        <translation>Lucro (12 meses)</translation>
    </message>
    <message>
        <source>Profit · last 12 months</source>
        <translation>Lucro · últimos 12 meses</translation>
    </message>
    <message>
        <source>Reporting in %@</source>
        <translation>Relatórios em %@</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Receita</translation>
    </message>
    <message>
        <source>Revenue %@</source>
        <translation>Receita %@</translation>
    </message>
    <message>
        <source>Revenue (12 mo)</source>
        <translation>Receita (12 meses)</translation>
    </message>
    <message>
        <source>Revenue less costs, past 12 months</source>
        <translation>Receita menos custos, últimos 12 meses</translation>
    </message>
    <message>
        <source>Revenue this month against the same month last year</source>
        <translation>Receita deste mês vs o mesmo mês do ano passado</translation>
    </message>
    <message>
        <source>Revenue · last 12 months</source>
        <translation>Receita · últimos 12 meses</translation>
    </message>
    <message>
        <source>Runway</source>
        <translation>Fôlego de caixa</translation>
    </message>
    <message>
        <source>Set your own formula</source>
        <translation>Defina sua fórmula</translation>
    </message>
    <message>
        <source>Show in this tile</source>
        <translation>Mostrar neste bloco</translation>
    </message>
    <message>
        <source>Since %@</source>
        <translation>Desde %@</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Metas</translation>
    </message>
    <message>
        <source>This month against a year ago</source>
        <translation>Este mês vs um ano atrás</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>Caixa total</translation>
    </message>
    <message>
        <source>Where a straight line to the deadline would be today: %@</source>
        <translation>Onde uma linha reta até o prazo estaria hoje: %@</translation>
    </message>
    <message>
        <source>Your formula · click to change</source>
        <translation>Sua fórmula · clique para alterar</translation>
    </message>
    <message>
        <source>by %@</source>
        <translation>até %@</translation>
    </message>
    <message>
        <source>e.g. 3 × revenue, or 5 × ARR</source>
        <translation>ex.: 3 × receita ou 5 × receita recorrente anual</translation>
    </message>
    <message>
        <source>plus investments</source>
        <translation>mais investimentos</translation>
    </message>
    <message>
        <source>prices %@</source>
        <translation>preços %@</translation>
    </message>
    <message>
        <source>vs %@</source>
        <translation>vs %@</translation>
    </message>
    <message>
        <source>%@ is clear for %@.</source>
        <translation>%@ está zerada para %@.</translation>
    </message>
    <message>
        <source>%@ of cash · don’t spend this</source>
        <translation>%@ do caixa · não gaste isto</translation>
    </message>
    <message>
        <source>%@ of profit</source>
        <translation>%@ do lucro</translation>
    </message>
    <message>
        <source>%@ of profit · %@ shows a loss of %@ so far</source>
        <translation>%@ do lucro · %@ mostra um prejuízo de %@ até agora</translation>
    </message>
    <message>
        <source>%@ of profit · no profit yet this fiscal year</source>
        <translation>%@ do lucro · ainda sem lucro neste exercício</translation>
    </message>
    <message>
        <source>%@ of profit · paid in %@: %@</source>
        <translation>%@ do lucro · pago no %@: %@</translation>
    </message>
    <message>
        <source>%@ of profit, minus %@ paid</source>
        <translation>%@ do lucro, menos %@ pago</translation>
    </message>
    <message>
        <source>%@ shows %@: %@ was posted without a tax code</source>
        <translation>%@ mostra %@: %@ foi lançado sem código de imposto</translation>
    </message>
    <message>
        <source>%@ so far</source>
        <translation>%@ até agora</translation>
    </message>
    <message>
        <source>%@ · %@ had nothing to pay.</source>
        <translation>%@ · %@ não tinha nada a pagar.</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) went to %@ without a return, so it paid the oldest open return on that account: %@ · %@.</source>
        <translation>%@ · %@ · %@ (%@) foi para %@ sem declaração, por isso pagou a declaração em aberto mais antiga dessa conta: %@ · %@.</translation>
    </message>
    <message numerus="yes">
        <source>%ld codes</source>
        <translation>
            <numerusform>%ld código</numerusform>
            <numerusform>%ld códigos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before it was due</source>
        <translation>
            <numerusform>%ld dia antes do vencimento</numerusform>
            <numerusform>%ld dias antes do vencimento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld periods had nothing to pay.</source>
        <translation>
            <numerusform>%ld período não tinha nada a pagar.</numerusform>
            <numerusform>%ld períodos não tinham nada a pagar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld returns · </source>
        <translation>
            <numerusform>%ld declaração · </numerusform>
            <numerusform>%ld declarações · </numerusform>
        </translation>
    </message>
    <message>
        <source>A period with nothing charged or reclaimed shows here once it ends.</source>
        <translation>Um período sem nada cobrado ou recuperado aparece aqui quando termina.</translation>
    </message>
    <message>
        <source>Add sales tax, VAT or GST, tax on purchases, or withholding. Tag lines with them on invoices, bills and transactions.</source>
        <translation>Adicione imposto sobre vendas, IVA ou GST, imposto sobre compras ou retenção. Marque com eles as linhas de faturas, faturas de fornecedores e transações.</translation>
    </message>
    <message>
        <source>Add the sales tax, VAT or withholding you charge. Returns appear here as you record.</source>
        <translation>Adicione o imposto sobre vendas, IVA ou retenção que você cobra. As declarações aparecem aqui à medida que você registra.</translation>
    </message>
    <message>
        <source>Adds the tax to the card’s balance</source>
        <translation>Adiciona o imposto ao saldo do cartão</translation>
    </message>
    <message>
        <source>All of it</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Todos os anos</translation>
    </message>
    <message>
        <source>Amount (%@)</source>
        <translation>Valor (%@)</translation>
    </message>
    <message>
        <source>An estimate to plan cash, not tax advice. Paid in %@ starts again at %@ when the next fiscal year begins.</source>
        <translation>Uma estimativa para planejar o caixa, não aconselhamento fiscal. Pago no %@ recomeça em %@ quando começa o próximo exercício.</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>Caixa e bancos</translation>
    </message>
    <message>
        <source>Booked as money the owner put in · %@</source>
        <translation>Lançado como entrada de capital do proprietário · %@</translation>
    </message>
    <message>
        <source>Change match…</source>
        <translation>Alterar correspondência…</translation>
    </message>
    <message>
        <source>Changed since filing</source>
        <translation>Alterada desde a entrega</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Em curso</translation>
    </message>
    <message>
        <source>Collecting · the period ends %@</source>
        <translation>Em curso · o período termina em %@</translation>
    </message>
    <message>
        <source>Couldn’t change the match</source>
        <translation>Não foi possível alterar a correspondência</translation>
    </message>
    <message>
        <source>Couldn’t mark the return filed</source>
        <translation>Não foi possível marcar a declaração como entregue</translation>
    </message>
    <message>
        <source>Couldn’t undo the filing</source>
        <translation>Não foi possível desfazer a entrega</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>Coberto</translation>
    </message>
    <message>
        <source>Covered · %@ paid is more than the %@ estimate</source>
        <translation>Coberto · %@ pago é mais do que a estimativa de %@</translation>
    </message>
    <message numerus="yes">
        <source>Due in %ld days</source>
        <translation>
            <numerusform>Vence em %ld dia</numerusform>
            <numerusform>Vence em %ld dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Due in 1 day</source>
        <translation>Vence em 1 dia</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Estimativa</translation>
    </message>
    <message>
        <source>Exempt sales</source>
        <translation>Vendas isentas</translation>
    </message>
    <message>
        <source>Export for accountant</source>
        <translation>Exportar para o contador</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>Entregue</translation>
    </message>
    <message>
        <source>Filed %@</source>
        <translation>Entregue %@</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since mean the tax office owes you %@. If they belong here, file a correction and record the refund when it comes.</source>
        <translation>Entregue em %@ sem nada a pagar. Os lançamentos adicionados desde então significam que o fisco deve %@ a você. Se pertencem aqui, entregue uma correção e registre o reembolso quando chegar.</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since put %@ into the period. If they belong here, file a correction with your tax office and pay it.</source>
        <translation>Entregue em %@ sem nada a pagar. Os lançamentos adicionados desde então puseram %@ no período. Se pertencem aqui, entregue uma correção ao fisco e pague o valor.</translation>
    </message>
    <message>
        <source>Filed %@ · not paid</source>
        <translation>Entregue %@ · não paga</translation>
    </message>
    <message>
        <source>Filed %@ · nothing to pay</source>
        <translation>Entregue %@ · nada a pagar</translation>
    </message>
    <message>
        <source>Filed is for returns sent with nothing paid yet, or nothing to pay.</source>
        <translation>Entregue é para declarações enviadas sem nada pago ainda, ou sem nada a pagar.</translation>
    </message>
    <message>
        <source>Filed on</source>
        <translation>Entregue em</translation>
    </message>
    <message>
        <source>Filed on %@</source>
        <translation>Entregue em %@</translation>
    </message>
    <message>
        <source>Filed · to pay</source>
        <translation>Entregue · a pagar</translation>
    </message>
    <message>
        <source>From lines tagged %@ and everything posted to %@.</source>
        <translation>Das linhas marcadas com %@ e de tudo o que foi lançado em %@.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>How it’s calculated</source>
        <translation>Como é calculado</translation>
    </message>
    <message>
        <source>How was it paid?</source>
        <translation>Como foi pago?</translation>
    </message>
    <message>
        <source>Income tax isn’t a code: its rate lives on the Income tax reserve in Summary.</source>
        <translation>O imposto de renda não é um código: sua alíquota fica na Reserva de imposto de renda, em Resumo.</translation>
    </message>
    <message>
        <source>Income tax reserve</source>
        <translation>Reserva de imposto de renda</translation>
    </message>
    <message>
        <source>Income tax · estimate</source>
        <translation>Imposto de renda · estimativa</translation>
    </message>
    <message>
        <source>It’s in History, paid.</source>
        <translation>Está no Histórico, paga.</translation>
    </message>
    <message>
        <source>It’s part paid now.</source>
        <translation>Agora está paga em parte.</translation>
    </message>
    <message>
        <source>Kelvo works out tax from what you record. It isn’t tax advice: check returns with your accountant or tax office before you file.</source>
        <translation>O Kelvo calcula o imposto a partir do que você registra. Não é aconselhamento fiscal: confira as declarações com seu contador ou com o fisco antes de entregá-las.</translation>
    </message>
    <message>
        <source>Mark as filed…</source>
        <translation>Marcar como entregue…</translation>
    </message>
    <message>
        <source>Mark correction filed</source>
        <translation>Marcar correção como entregue</translation>
    </message>
    <message>
        <source>Mark correction filed…</source>
        <translation>Marcar correção como entregue…</translation>
    </message>
    <message>
        <source>Mark it filed in History</source>
        <translation>Marque-a como entregue no Histórico</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>Correspondida</translation>
    </message>
    <message>
        <source>Matched automatically</source>
        <translation>Correspondida automaticamente</translation>
    </message>
    <message>
        <source>Matches %@: %@ in the account.</source>
        <translation>Corresponde a %@: %@ na conta.</translation>
    </message>
    <message>
        <source>Net owed</source>
        <translation>Líquido devido</translation>
    </message>
    <message>
        <source>Net owed now</source>
        <translation>Líquido devido agora</translation>
    </message>
    <message>
        <source>Next due</source>
        <translation>Próximo vencimento</translation>
    </message>
    <message>
        <source>Next [due date]</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>No bank entry is made. The tax account is cleared against the account you choose.</source>
        <translation>Não é feito nenhum lançamento bancário. A conta de imposto é saldada contra a conta que você escolher.</translation>
    </message>
    <message>
        <source>No paid returns here</source>
        <translation>Sem declarações pagas aqui</translation>
    </message>
    <message>
        <source>No payment has gone to %@ since %@. Record it with Record payment, or pick Paid outside these books.</source>
        <translation>Nenhum pagamento foi para %@ desde %@. Registre-o com Registrar pagamento ou escolha Pago fora destes livros.</translation>
    </message>
    <message>
        <source>No periods without tax here</source>
        <translation>Sem períodos sem imposto aqui</translation>
    </message>
    <message>
        <source>No returns are marked filed</source>
        <translation>Nenhuma declaração marcada como entregue</translation>
    </message>
    <message>
        <source>No returns in this year</source>
        <translation>Sem declarações neste ano</translation>
    </message>
    <message>
        <source>No returns yet</source>
        <translation>Ainda sem declarações</translation>
    </message>
    <message>
        <source>No tax codes yet</source>
        <translation>Ainda sem códigos de imposto</translation>
    </message>
    <message>
        <source>No taxes set up yet</source>
        <translation>Ainda sem impostos configurados</translation>
    </message>
    <message>
        <source>Not paid yet</source>
        <translation>Ainda não paga</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Ainda nada aqui</translation>
    </message>
    <message>
        <source>Nothing to export yet: returns appear once a tax code is used.</source>
        <translation>Ainda nada para exportar: as declarações aparecem quando um código de imposto é usado.</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Nada a pagar</translation>
    </message>
    <message>
        <source>Nothing to pay · not marked filed</source>
        <translation>Nada a pagar · não marcada como entregue</translation>
    </message>
    <message>
        <source>Nothing to set aside</source>
        <translation>Nada a reservar</translation>
    </message>
    <message>
        <source>Nothing to set aside · %@ shows a loss of %@ so far</source>
        <translation>Nada a reservar · %@ mostra um prejuízo de %@ até agora</translation>
    </message>
    <message>
        <source>Nothing to set aside · no profit yet this fiscal year</source>
        <translation>Nada a reservar · ainda sem lucro neste exercício</translation>
    </message>
    <message>
        <source>Nothing was charged or reclaimed in this period, so it is filed as a nil return. Nothing is posted.</source>
        <translation>Nada foi cobrado nem recuperado neste período, por isso é entregue como declaração a zero. Nada é lançado.</translation>
    </message>
    <message>
        <source>Open entry</source>
        <translation>Abrir lançamento</translation>
    </message>
    <message>
        <source>Open payment entry</source>
        <translation>Abrir lançamento do pagamento</translation>
    </message>
    <message>
        <source>Open the reserve</source>
        <translation>Abrir a reserva</translation>
    </message>
    <message>
        <source>Owed</source>
        <translation>Devido</translation>
    </message>
    <message>
        <source>Owed back now</source>
        <translation>A receber agora</translation>
    </message>
    <message>
        <source>Owed back to you</source>
        <translation>A receber</translation>
    </message>
    <message>
        <source>Owed now</source>
        <translation>Devido agora</translation>
    </message>
    <message>
        <source>Paid %@.</source>
        <translation>Paga em %@.</translation>
    </message>
    <message>
        <source>Paid (matched automatically)</source>
        <translation>Paga (correspondida automaticamente)</translation>
    </message>
    <message>
        <source>Paid and filed returns move to History. Last paid: %@ · %@ on %@.</source>
        <translation>As declarações pagas e entregues passam para o Histórico. Último pagamento: %@ · %@ em %@.</translation>
    </message>
    <message>
        <source>Paid in %@</source>
        <translation>Pago no %@</translation>
    </message>
    <message>
        <source>Paid in %@ (%@)</source>
        <translation>Pago no %@ (%@)</translation>
    </message>
    <message>
        <source>Paid outside these books</source>
        <translation>Pago fora destes livros</translation>
    </message>
    <message>
        <source>Paid personally by an owner</source>
        <translation>Pago pessoalmente por um proprietário</translation>
    </message>
    <message>
        <source>Payments withheld on</source>
        <translation>Pagamentos com retenção</translation>
    </message>
    <message>
        <source>Period ended</source>
        <translation>Período terminado</translation>
    </message>
    <message>
        <source>Period ends</source>
        <translation>O período termina</translation>
    </message>
    <message>
        <source>Pick another year, or show all years.</source>
        <translation>Escolha outro ano ou mostre todos os anos.</translation>
    </message>
    <message>
        <source>Pick the entry that paid it.</source>
        <translation>Escolha o lançamento que a pagou.</translation>
    </message>
    <message>
        <source>Posts nowhere</source>
        <translation>Não lança em lado nenhum</translation>
    </message>
    <message>
        <source>Posts to %@</source>
        <translation>Lança em %@</translation>
    </message>
    <message>
        <source>Prepared %@ from the books. The line-by-line detail is in the CSV file with the same name.</source>
        <translation>Preparado em %@ a partir dos livros. O detalhe linha a linha está no arquivo CSV com o mesmo nome.</translation>
    </message>
    <message>
        <source>Profit this fiscal year</source>
        <translation>Lucro neste exercício</translation>
    </message>
    <message>
        <source>Q%ld %@</source>
        <translation>T%ld %@</translation>
    </message>
    <message>
        <source>Rates are what you set in Tax codes.</source>
        <translation>As alíquotas são as que você define em Códigos de imposto.</translation>
    </message>
    <message>
        <source>Ready to pay</source>
        <translation>Pronta a pagar</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Received %@</source>
        <translation>Recebido %@</translation>
    </message>
    <message>
        <source>Received so far</source>
        <translation>Recebido até agora</translation>
    </message>
    <message>
        <source>Refunded</source>
        <translation>Reembolsada</translation>
    </message>
    <message>
        <source>Returns move here once they are paid in full.</source>
        <translation>As declarações passam para aqui quando estão totalmente pagas.</translation>
    </message>
    <message>
        <source>Returns you pay or mark as filed move here, with periods that had nothing to pay.</source>
        <translation>As declarações que paga ou marca como entregues passam para aqui, com os períodos que não tinham nada a pagar.</translation>
    </message>
    <message>
        <source>Same amount</source>
        <translation>Mesmo valor</translation>
    </message>
    <message>
        <source>See them in History</source>
        <translation>Veja-as no Histórico</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>Reservar</translation>
    </message>
    <message>
        <source>Someone else paid</source>
        <translation>Outra pessoa pagou</translation>
    </message>
    <message>
        <source>Stays in To pay until you record the payment.</source>
        <translation>Fica em A pagar até você registrar o pagamento.</translation>
    </message>
    <message>
        <source>Still owed back</source>
        <translation>Ainda a receber</translation>
    </message>
    <message>
        <source>Still owed back after this</source>
        <translation>Ainda a receber depois disto</translation>
    </message>
    <message>
        <source>Still to pay</source>
        <translation>Ainda a pagar</translation>
    </message>
    <message>
        <source>Still to set aside</source>
        <translation>Ainda a reservar</translation>
    </message>
    <message>
        <source>Tax account: %@. Codes: %@.</source>
        <translation>Conta de imposto: %@. Códigos: %@.</translation>
    </message>
    <message>
        <source>Tax codes</source>
        <translation>Códigos de imposto</translation>
    </message>
    <message>
        <source>Tax collected</source>
        <translation>Imposto cobrado</translation>
    </message>
    <message>
        <source>Tax on a loss</source>
        <translation>Imposto sobre um prejuízo</translation>
    </message>
    <message>
        <source>Tax paid on purchases</source>
        <translation>Imposto pago nas compras</translation>
    </message>
    <message>
        <source>Taxable purchases</source>
        <translation>Compras tributáveis</translation>
    </message>
    <message>
        <source>Taxable sales</source>
        <translation>Vendas tributáveis</translation>
    </message>
    <message>
        <source>That’s more than the tax office owes you on this return.</source>
        <translation>Isso é mais do que o fisco deve a você nesta declaração.</translation>
    </message>
    <message>
        <source>That’s more than this return owes. The rest stays as a credit on %@.</source>
        <translation>Isso é mais do que esta declaração deve. O resto fica como crédito em %@.</translation>
    </message>
    <message>
        <source>The income tax settings changed meanwhile</source>
        <translation>Os ajustes do imposto de renda mudaram nesse meio-tempo</translation>
    </message>
    <message>
        <source>The payment is already in my books</source>
        <translation>O pagamento já está nos meus livros</translation>
    </message>
    <message>
        <source>The payment reminder for %@ is on your Calendar.</source>
        <translation>O lembrete de pagamento de %@ está no seu Calendário.</translation>
    </message>
    <message>
        <source>The rate or the amount paid was changed elsewhere after this panel opened. Save yours over it?</source>
        <translation>A taxa ou o valor pago foi alterado em outro lugar depois que este painel abriu. Salvar os seus por cima?</translation>
    </message>
    <message>
        <source>This payment reached %@ without a return, so Kelvo applied it to the oldest open return on that account.</source>
        <translation>Este pagamento chegou a %@ sem declaração, por isso o Kelvo aplicou-o à declaração em aberto mais antiga dessa conta.</translation>
    </message>
    <message>
        <source>Undo filing</source>
        <translation>Desfazer entrega</translation>
    </message>
    <message>
        <source>Your rate (%)</source>
        <translation>Sua taxa (%)</translation>
    </message>
    <message>
        <source>all back</source>
        <translation>tudo recebido</translation>
    </message>
    <message>
        <source>due [date]</source>
        <translation>vence</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimativa</translation>
    </message>
    <message>
        <source>filed %@ with %@</source>
        <translation>entregue %@ com %@</translation>
    </message>
    <message>
        <source>filed [date]</source>
        <translation>entregue</translation>
    </message>
    <message>
        <source>in part</source>
        <translation>em parte</translation>
    </message>
    <message>
        <source>late</source>
        <translation>em atraso</translation>
    </message>
    <message>
        <source>left of %@</source>
        <translation>restante de %@</translation>
    </message>
    <message>
        <source>met</source>
        <translation>cumprido</translation>
    </message>
    <message>
        <source>no deadline tracked</source>
        <translation>sem prazo registrado</translation>
    </message>
    <message>
        <source>no return</source>
        <translation>sem declaração</translation>
    </message>
    <message>
        <source>not marked filed</source>
        <translation>não marcada como entregue</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>ainda não</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>nada a vencer</translation>
    </message>
    <message>
        <source>nothing else due yet</source>
        <translation>nada mais a vencer ainda</translation>
    </message>
    <message>
        <source>on the day it was due</source>
        <translation>no dia do vencimento</translation>
    </message>
    <message>
        <source>paid [date]</source>
        <translation>paga</translation>
    </message>
    <message>
        <source>paid before these books</source>
        <translation>paga antes destes livros</translation>
    </message>
    <message>
        <source>received</source>
        <translation>recebido</translation>
    </message>
    <message>
        <source>return monthly, due the %@ after the month</source>
        <translation>declaração mensal, vence em %@ após o mês</translation>
    </message>
    <message>
        <source>return quarterly, due the %@ after the quarter</source>
        <translation>declaração trimestral, vence em %@ após o trimestre</translation>
    </message>
    <message>
        <source>return yearly, due %@</source>
        <translation>declaração anual, vence em %@</translation>
    </message>
    <message>
        <source>so far</source>
        <translation>até agora</translation>
    </message>
    <message>
        <source>was due</source>
        <translation>vencia</translation>
    </message>
    <message>
        <source>was due %@</source>
        <translation>vencia a %@</translation>
    </message>
    <message>
        <source>your rate · %@</source>
        <translation>a sua taxa · %@</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>%@ is in a closed period (closed through %@). Ask for a date after it, or reopen the period in Settings.</source>
        <translation>%@ está em um período fechado (fechado até %@). Peça uma data posterior ou reabra o período em Ajustes.</translation>
    </message>
    <message>
        <source>%@ is off for %@ in Settings → AI agents, in every chat mode.</source>
        <translation>%@ está desativado para %@ em Ajustes → Agentes de IA, em todos os modos do chat.</translation>
    </message>
    <message>
        <source>%@ may handle bookkeeping differently from larger models. Check what it changes; everything can be undone in Activity.</source>
        <translation>%@ pode tratar a contabilidade de forma diferente dos modelos maiores. Confira o que ele altera; tudo pode ser desfeito em Atividade.</translation>
    </message>
    <message>
        <source>%@: read only</source>
        <translation>%@: somente leitura</translation>
    </message>
    <message>
        <source>%@’s monthly limit reached</source>
        <translation>%@ atingiu o limite mensal</translation>
    </message>
    <message numerus="yes">
        <source>%ld d late</source>
        <translation>
            <numerusform>%ld d de atraso</numerusform>
            <numerusform>%ld d de atraso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld failed</source>
        <translation>
            <numerusform>%ld com falha</numerusform>
            <numerusform>%ld com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more entries posted in this reply</source>
        <translation>
            <numerusform>Mais %ld lançamento registrado nesta resposta</numerusform>
            <numerusform>Mais %ld lançamentos registrados nesta resposta</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown · oldest first</source>
        <translation>%ld de %ld exibidas · mais antigas primeiro</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more lines</source>
        <translation>
            <numerusform>+%ld linha</numerusform>
            <numerusform>+%ld linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Acts within Settings → AI agents · undo in Activity</source>
        <translation>Age dentro de Ajustes → Agentes de IA · desfaça em Atividade</translation>
    </message>
    <message>
        <source>Acts within what Settings → AI agents allows. Every change can be undone in Activity.</source>
        <translation>Age dentro do que Ajustes → Agentes de IA permite. Toda alteração pode ser desfeita em Atividade.</translation>
    </message>
    <message>
        <source>Add or manage models…</source>
        <translation>Adicionar ou gerenciar modelos…</translation>
    </message>
    <message>
        <source>App and model</source>
        <translation>App e modelo</translation>
    </message>
    <message>
        <source>Applies to this chat. Other AI apps connected to these books follow Settings only.</source>
        <translation>Vale para este chat. Outros apps de IA conectados a estes livros seguem apenas os Ajustes.</translation>
    </message>
    <message>
        <source>Approved by you at %@</source>
        <translation>Aprovado por você às %@</translation>
    </message>
    <message>
        <source>Approved · %@</source>
        <translation>Aprovado · %@</translation>
    </message>
    <message>
        <source>Approved · bill entered</source>
        <translation>Aprovado · fatura de fornecedor lançada</translation>
    </message>
    <message>
        <source>Approved · entry posted</source>
        <translation>Aprovado · lançamento registrado</translation>
    </message>
    <message>
        <source>Approved · invoice issued</source>
        <translation>Aprovado · fatura emitida</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>Faça uma pergunta de acompanhamento…</translation>
    </message>
    <message>
        <source>Ask about your books… type @ to mention an account or contact</source>
        <translation>Pergunte sobre seus livros… digite @ para mencionar uma conta ou um contato</translation>
    </message>
    <message>
        <source>Ask anything about %@</source>
        <translation>Pergunte qualquer coisa sobre %@</translation>
    </message>
    <message>
        <source>Ask only</source>
        <translation>Só perguntar</translation>
    </message>
    <message>
        <source>Asks first, in every mode: %@</source>
        <translation>Pergunta antes, em todos os modos: %@</translation>
    </message>
    <message>
        <source>Attach a file: a receipt, an invoice PDF or a bank statement</source>
        <translation>Anexe um arquivo: um recibo, uma fatura em PDF ou um extrato bancário</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>Anexar arquivos</translation>
    </message>
    <message>
        <source>Attached a file</source>
        <translation>Anexou um arquivo</translation>
    </message>
    <message>
        <source>Attaching a file</source>
        <translation>Anexando um arquivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Bill entered</source>
        <translation>Fatura de fornecedor lançada</translation>
    </message>
    <message>
        <source>Can’t undo: %@</source>
        <translation>Não é possível desfazer: %@</translation>
    </message>
    <message>
        <source>Changes it made before you stopped stay.</source>
        <translation>As alterações feitas antes de você parar continuam.</translation>
    </message>
    <message>
        <source>Chat mode</source>
        <translation>Modo do chat</translation>
    </message>
    <message>
        <source>Chats you have here are kept for these books.</source>
        <translation>Os chats que você tiver aqui ficam guardados para estes livros.</translation>
    </message>
    <message>
        <source>Checked goals and budgets</source>
        <translation>Verificou metas e orçamentos</translation>
    </message>
    <message>
        <source>Checked recent changes</source>
        <translation>Verificou as alterações recentes</translation>
    </message>
    <message>
        <source>Checked tax</source>
        <translation>Verificou os impostos</translation>
    </message>
    <message>
        <source>Checked what’s coming up</source>
        <translation>Verificou o que vem por aí</translation>
    </message>
    <message>
        <source>Checking goals and budgets</source>
        <translation>Verificando metas e orçamentos</translation>
    </message>
    <message>
        <source>Checking recent changes</source>
        <translation>Verificando as alterações recentes</translation>
    </message>
    <message>
        <source>Checking tax</source>
        <translation>Verificando os impostos</translation>
    </message>
    <message>
        <source>Checking what’s coming up</source>
        <translation>Verificando o que vem por aí</translation>
    </message>
    <message>
        <source>Choose a model below, or add one in Settings → AI agents.</source>
        <translation>Escolha um modelo abaixo ou adicione um em Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>Close (Ctrl+J)</source>
        <translation>Fechar (Ctrl+J)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <translation>Copiar como CSV</translation>
    </message>
    <message>
        <source>Couldn’t approve · nothing changed</source>
        <translation>Não foi possível aprovar · nada mudou</translation>
    </message>
    <message>
        <source>Couldn’t finish: %@</source>
        <translation>Não foi possível concluir: %@</translation>
    </message>
    <message>
        <source>Couldn’t make the change · nothing changed</source>
        <translation>Não foi possível fazer a alteração · nada mudou</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice · nothing changed</source>
        <translation>Não foi possível fazer a fatura · nada mudou</translation>
    </message>
    <message>
        <source>Couldn’t post · nothing changed</source>
        <translation>Não foi possível lançar · nada mudou</translation>
    </message>
    <message>
        <source>Couldn’t record the trade</source>
        <translation>Não foi possível registrar a operação</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the AI is told</source>
        <translation>Recusado por você às %@ · a IA foi avisada</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the draft was deleted</source>
        <translation>Recusado por você às %@ · o rascunho foi excluído</translation>
    </message>
    <message>
        <source>Declined · nothing changed</source>
        <translation>Recusado · nada mudou</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Excluir chat</translation>
    </message>
    <message>
        <source>Draft %@</source>
        <translation>Rascunho %@</translation>
    </message>
    <message>
        <source>Draft bill</source>
        <translation>Rascunho de fatura de fornecedor</translation>
    </message>
    <message>
        <source>Draft entry</source>
        <translation>Rascunho de lançamento</translation>
    </message>
    <message>
        <source>Draft invoice</source>
        <translation>Rascunho de fatura</translation>
    </message>
    <message>
        <source>Draft reminders</source>
        <translation>Redigir lembretes</translation>
    </message>
    <message>
        <source>Draft short payment reminders for the overdue invoices, oldest first.</source>
        <translation>Redija lembretes de pagamento curtos para as faturas em atraso, as mais antigas primeiro.</translation>
    </message>
    <message>
        <source>Drafted an entry</source>
        <translation>Redigiu um lançamento</translation>
    </message>
    <message>
        <source>Drafted an invoice or bill</source>
        <translation>Redigiu uma fatura ou fatura de fornecedor</translation>
    </message>
    <message>
        <source>Drafting an entry</source>
        <translation>Redigindo um lançamento</translation>
    </message>
    <message>
        <source>Drafting an invoice or bill</source>
        <translation>Redigindo uma fatura ou fatura de fornecedor</translation>
    </message>
    <message>
        <source>Due %@</source>
        <translation>Vence %@</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Earlier chats</source>
        <translation>Chats anteriores</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Esforço</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>Lançamento registrado</translation>
    </message>
    <message>
        <source>Esc stops · the reply so far is kept</source>
        <translation>Esc para · a resposta até aqui é mantida</translation>
    </message>
    <message>
        <source>Every change waits for your Approve</source>
        <translation>Cada alteração aguarda sua aprovação</translation>
    </message>
    <message>
        <source>Every change waits in the chat for Approve or Decline.</source>
        <translation>Cada alteração aguarda no chat por Aprovar ou Recusar.</translation>
    </message>
    <message>
        <source>Export the profit and loss from %@ to %@ as a PDF.</source>
        <translation>Exporte a demonstração do resultado de %@ a %@ em PDF.</translation>
    </message>
    <message>
        <source>For %@</source>
        <translation>Para %@</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Higher effort thinks longer and uses more of your limit.</source>
        <translation>Mais esforço pensa por mais tempo e usa mais do seu limite.</translation>
    </message>
    <message>
        <source>Imported a statement</source>
        <translation>Importou um extrato</translation>
    </message>
    <message>
        <source>Importing a statement</source>
        <translation>Importando um extrato</translation>
    </message>
    <message>
        <source>Invoice issued</source>
        <translation>Fatura emitida</translation>
    </message>
    <message>
        <source>Issued %@</source>
        <translation>Emitida %@</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>Ir para o mais recente</translation>
    </message>
    <message>
        <source>Jump to latest · writing</source>
        <translation>Ir para o mais recente · escrevendo</translation>
    </message>
    <message numerus="yes">
        <source>Kept %ld days on this computer · change in Settings</source>
        <translation>
            <numerusform>Guardados por %ld dia neste computador · altere em Ajustes</numerusform>
            <numerusform>Guardados por %ld dias neste computador · altere em Ajustes</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer until you clear them</source>
        <translation>Guardados neste computador até você apagá-los</translation>
    </message>
    <message>
        <source>Look at the attached files.</source>
        <translation>Veja os arquivos anexados.</translation>
    </message>
    <message>
        <source>Looked at accounts</source>
        <translation>Viu as contas</translation>
    </message>
    <message>
        <source>Looked at contacts</source>
        <translation>Viu os contatos</translation>
    </message>
    <message>
        <source>Looked at invoices and bills</source>
        <translation>Viu faturas e faturas de fornecedores</translation>
    </message>
    <message>
        <source>Looking at accounts</source>
        <translation>Vendo as contas</translation>
    </message>
    <message>
        <source>Looking at contacts</source>
        <translation>Vendo os contatos</translation>
    </message>
    <message>
        <source>Looking at invoices and bills</source>
        <translation>Vendo faturas e faturas de fornecedores</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Made a PDF</source>
        <translation>Fez um PDF</translation>
    </message>
    <message>
        <source>Made an invoice for the sale</source>
        <translation>Fez uma fatura da venda</translation>
    </message>
    <message>
        <source>Make an invoice</source>
        <translation>Fazer uma fatura</translation>
    </message>
    <message>
        <source>Make an invoice for the sale %@ that replaces it, so the income counts once.</source>
        <translation>Faça uma fatura da venda %@ que a substitua, para que a receita conte uma só vez.</translation>
    </message>
    <message>
        <source>Making a PDF</source>
        <translation>Fazendo um PDF</translation>
    </message>
    <message>
        <source>Making an invoice for the sale</source>
        <translation>Fazendo uma fatura da venda</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Mention an account or contact</source>
        <translation>Mencionar uma conta ou um contato</translation>
    </message>
    <message>
        <source>Model name, e.g. gpt-5-codex</source>
        <translation>Nome do modelo, p. ex. gpt-5-codex</translation>
    </message>
    <message>
        <source>Needs permission</source>
        <translation>Precisa de permissão</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>Novo chat</translation>
    </message>
    <message>
        <source>No bill is overdue now.</source>
        <translation>Nenhuma fatura de fornecedor está em atraso agora.</translation>
    </message>
    <message>
        <source>No chat matches.</source>
        <translation>Nenhum chat corresponde.</translation>
    </message>
    <message>
        <source>No longer available</source>
        <translation>Não está mais disponível</translation>
    </message>
    <message>
        <source>No longer waiting</source>
        <translation>Não está mais aguardando</translation>
    </message>
    <message>
        <source>No matching account or contact</source>
        <translation>Nenhuma conta ou contato corresponde</translation>
    </message>
    <message>
        <source>Not available for the same reason.</source>
        <translation>Indisponível pelo mesmo motivo.</translation>
    </message>
    <message>
        <source>Not available: Settings → AI agents lets %@ read only.</source>
        <translation>Indisponível: Ajustes → Agentes de IA permite que %@ apenas leia.</translation>
    </message>
    <message>
        <source>Nothing is overdue now.</source>
        <translation>Nada está em atraso agora.</translation>
    </message>
    <message>
        <source>Nothing was sent, and nothing in your books changed.</source>
        <translation>Nada foi enviado e nada mudou nos seus livros.</translation>
    </message>
    <message>
        <source>Off, in every mode: %@</source>
        <translation>Desativado em todos os modos: %@</translation>
    </message>
    <message>
        <source>Off: none</source>
        <translation>Desativado: nada</translation>
    </message>
    <message>
        <source>Open AI agents settings</source>
        <translation>Abrir ajustes de agentes de IA</translation>
    </message>
    <message>
        <source>Open AI agents settings…</source>
        <translation>Abrir ajustes de agentes de IA…</translation>
    </message>
    <message>
        <source>Open in Bills</source>
        <translation>Abrir em Faturas de fornecedores</translation>
    </message>
    <message>
        <source>Open in Invoices</source>
        <translation>Abrir em Faturas</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Abrir relatório</translation>
    </message>
    <message>
        <source>Overdue bills</source>
        <translation>Faturas de fornecedores em atraso</translation>
    </message>
    <message>
        <source>Overdue invoices</source>
        <translation>Faturas em atraso</translation>
    </message>
    <message>
        <source>Raise the limit</source>
        <translation>Aumentar o limite</translation>
    </message>
    <message>
        <source>Ran a report</source>
        <translation>Executou um relatório</translation>
    </message>
    <message>
        <source>Read a ledger</source>
        <translation>Leu um razão</translation>
    </message>
    <message>
        <source>Read key figures</source>
        <translation>Leu os números principais</translation>
    </message>
    <message>
        <source>Read profit and loss</source>
        <translation>Leu a demonstração do resultado</translation>
    </message>
    <message>
        <source>Read the balance sheet</source>
        <translation>Leu o balanço patrimonial</translation>
    </message>
    <message>
        <source>Read the forecast</source>
        <translation>Leu a previsão</translation>
    </message>
    <message>
        <source>Read the guide</source>
        <translation>Leu o guia</translation>
    </message>
    <message>
        <source>Read the overview</source>
        <translation>Leu a visão geral</translation>
    </message>
    <message>
        <source>Reading a ledger</source>
        <translation>Lendo um razão</translation>
    </message>
    <message>
        <source>Reading key figures</source>
        <translation>Lendo os números principais</translation>
    </message>
    <message>
        <source>Reading profit and loss</source>
        <translation>Lendo a demonstração do resultado</translation>
    </message>
    <message>
        <source>Reading the balance sheet</source>
        <translation>Lendo o balanço patrimonial</translation>
    </message>
    <message>
        <source>Reading the forecast</source>
        <translation>Lendo a previsão</translation>
    </message>
    <message>
        <source>Reading the guide</source>
        <translation>Lendo o guia</translation>
    </message>
    <message>
        <source>Reading the overview</source>
        <translation>Lendo a visão geral</translation>
    </message>
    <message>
        <source>Reads and answers. Nothing in the books can change.</source>
        <translation>Lê e responde. Nada nos livros pode mudar.</translation>
    </message>
    <message>
        <source>Reads only · nothing in the books can change</source>
        <translation>Só lê · nada nos livros pode mudar</translation>
    </message>
    <message>
        <source>Recorded a payment</source>
        <translation>Registrou um pagamento</translation>
    </message>
    <message>
        <source>Recorded a trade</source>
        <translation>Registrou uma operação</translation>
    </message>
    <message>
        <source>Recorded transactions</source>
        <translation>Registrou transações</translation>
    </message>
    <message>
        <source>Recording a payment</source>
        <translation>Registrando um pagamento</translation>
    </message>
    <message>
        <source>Recording a trade</source>
        <translation>Registrando uma operação</translation>
    </message>
    <message>
        <source>Recording transactions</source>
        <translation>Registrando transações</translation>
    </message>
    <message>
        <source>Remove what changed first, or decline.</source>
        <translation>Remova primeiro o que mudou ou recuse.</translation>
    </message>
    <message>
        <source>Replaced by invoice %@, so the income counts once</source>
        <translation>Substituída pela fatura %@, para que a receita conte uma só vez</translation>
    </message>
    <message>
        <source>Replaces %@, now voided, so the income counts once</source>
        <translation>Substitui %@, agora anulada, para que a receita conte uma só vez</translation>
    </message>
    <message>
        <source>Resets %@</source>
        <translation>Reinicia em %@</translation>
    </message>
    <message>
        <source>Results vary by model: larger ones are more careful with your books.</source>
        <translation>Os resultados variam conforme o modelo: os maiores são mais cuidadosos com seus livros.</translation>
    </message>
    <message>
        <source>Running a report</source>
        <translation>Executando um relatório</translation>
    </message>
    <message>
        <source>Runs %@ on this computer with your own sign-in, connected to these books over MCP.</source>
        <translation>Executa %@ neste computador com seu próprio login, conectado a estes livros por MCP.</translation>
    </message>
    <message>
        <source>Runs %@ on this computer. Nothing leaves it.</source>
        <translation>Executa %@ neste computador. Nada sai dele.</translation>
    </message>
    <message>
        <source>Sale recorded</source>
        <translation>Venda registrada</translation>
    </message>
    <message>
        <source>Saved a contact</source>
        <translation>Salvou um contato</translation>
    </message>
    <message>
        <source>Saving a contact</source>
        <translation>Salvando um contato</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>Buscar chats</translation>
    </message>
    <message>
        <source>Searched entries</source>
        <translation>Buscou lançamentos</translation>
    </message>
    <message>
        <source>Searching entries</source>
        <translation>Buscando lançamentos</translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>Ver Atividade</translation>
    </message>
    <message>
        <source>Sees: %@ · %@</source>
        <translation>Vê: %@ · %@</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Set by Settings → AI agents · read only</source>
        <translation>Definido por Ajustes → Agentes de IA · somente leitura</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>Parar (Esc)</translation>
    </message>
    <message>
        <source>Stopped by you.</source>
        <translation>Parado por você.</translation>
    </message>
    <message>
        <source>The books moved on: %@ has a payment now.</source>
        <translation>Os livros mudaram: %@ agora tem um pagamento.</translation>
    </message>
    <message>
        <source>The only mode Settings allows now.</source>
        <translation>O único modo que os Ajustes permitem agora.</translation>
    </message>
    <message>
        <source>The reply stopped before its next step.</source>
        <translation>A resposta parou antes da próxima etapa.</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Raciocínio</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
    <message>
        <source>This chat · %@</source>
        <translation>Este chat · %@</translation>
    </message>
    <message>
        <source>This key has used %@ of its %@ limit this month.</source>
        <translation>Esta chave usou %@ do limite de %@ este mês.</translation>
    </message>
    <message>
        <source>Thought it through</source>
        <translation>Pensou bem</translation>
    </message>
    <message>
        <source>Undone by you at %@ · still in Activity</source>
        <translation>Desfeito por você às %@ · ainda em Atividade</translation>
    </message>
    <message>
        <source>Undone since · still in Activity</source>
        <translation>Desfeito depois · ainda em Atividade</translation>
    </message>
    <message>
        <source>Undone · removed from the books</source>
        <translation>Desfeito · removido dos livros</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message numerus="yes">
        <source>Used %ld tools</source>
        <translation>
            <numerusform>Usou %ld ferramenta</numerusform>
            <numerusform>Usou %ld ferramentas</numerusform>
        </translation>
    </message>
    <message>
        <source>Used 1 tool</source>
        <translation>Usou 1 ferramenta</translation>
    </message>
    <message>
        <source>Uses %@ with your %@ key. What it reads from these books is sent to %@.</source>
        <translation>Usa %@ com sua chave da %@. O que ele lê destes livros é enviado para %@.</translation>
    </message>
    <message>
        <source>Voided an entry</source>
        <translation>Anulou um lançamento</translation>
    </message>
    <message>
        <source>Voided an invoice or bill</source>
        <translation>Anulou uma fatura ou fatura de fornecedor</translation>
    </message>
    <message>
        <source>Voiding an entry</source>
        <translation>Anulando um lançamento</translation>
    </message>
    <message>
        <source>Voiding an invoice or bill</source>
        <translation>Anulando uma fatura ou fatura de fornecedor</translation>
    </message>
    <message>
        <source>Waiting for you · %@</source>
        <translation>Aguardando você · %@</translation>
    </message>
    <message>
        <source>Waiting for you · enter bill</source>
        <translation>Aguardando você · lançar fatura de fornecedor</translation>
    </message>
    <message>
        <source>Waiting for you · issue invoice</source>
        <translation>Aguardando você · emitir fatura</translation>
    </message>
    <message>
        <source>Waiting for you · post entry</source>
        <translation>Aguardando você · registrar lançamento</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, even in Auto.</source>
        <translation>Aguarda porque Ajustes → Agentes de IA pergunta antes para %@, mesmo no Automático.</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, in every chat mode.</source>
        <translation>Aguarda porque Ajustes → Agentes de IA pergunta antes para %@, em todos os modos do chat.</translation>
    </message>
    <message>
        <source>Waits because this chat is set to Needs permission.</source>
        <translation>Aguarda porque este chat está em Precisa de permissão.</translation>
    </message>
    <message>
        <source>Write a short payment request for %@ that I can send to %@.</source>
        <translation>Escreva um pedido de pagamento curto de %@ que eu possa enviar para %@.</translation>
    </message>
    <message>
        <source>Write the request</source>
        <translation>Escrever o pedido</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>You can also export this profit and loss.</source>
        <translation>Você também pode exportar esta demonstração do resultado.</translation>
    </message>
    <message>
        <source>You can also make an invoice for this sale.</source>
        <translation>Você também pode fazer uma fatura desta venda.</translation>
    </message>
    <message>
        <source>You can also send %@ a payment request.</source>
        <translation>Você também pode enviar a %@ um pedido de pagamento.</translation>
    </message>
    <message>
        <source>app’s own</source>
        <translation>próprio do app</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>equilibrado</translation>
    </message>
    <message>
        <source>careful work</source>
        <translation>trabalho cuidadoso</translation>
    </message>
    <message>
        <source>change</source>
        <translation>alterar</translation>
    </message>
    <message>
        <source>deepest</source>
        <translation>o mais profundo</translation>
    </message>
    <message>
        <source>done</source>
        <translation>feito</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>o mais rápido</translation>
    </message>
    <message>
        <source>free</source>
        <translation>grátis</translation>
    </message>
    <message>
        <source>from Codex settings</source>
        <translation>dos ajustes do Codex</translation>
    </message>
    <message>
        <source>invoice made</source>
        <translation>fatura feita</translation>
    </message>
    <message>
        <source>issue</source>
        <translation>emitir</translation>
    </message>
    <message>
        <source>issued</source>
        <translation>emitida</translation>
    </message>
    <message>
        <source>journal entry</source>
        <translation>lançamento de diário</translation>
    </message>
    <message>
        <source>made by %@</source>
        <translation>feito por %@</translation>
    </message>
    <message>
        <source>make invoice</source>
        <translation>fazer fatura</translation>
    </message>
    <message>
        <source>money in</source>
        <translation>entrada de dinheiro</translation>
    </message>
    <message>
        <source>money out</source>
        <translation>saída de dinheiro</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>não instalado</translation>
    </message>
    <message>
        <source>payment recorded</source>
        <translation>pagamento registrado</translation>
    </message>
    <message>
        <source>post entry</source>
        <translation>registrar lançamento</translation>
    </message>
    <message>
        <source>posted</source>
        <translation>registrado</translation>
    </message>
    <message>
        <source>private</source>
        <translation>privado</translation>
    </message>
    <message>
        <source>quick answers</source>
        <translation>respostas rápidas</translation>
    </message>
    <message>
        <source>rate %@</source>
        <translation>taxa %@</translation>
    </message>
    <message>
        <source>record payment</source>
        <translation>registrar pagamento</translation>
    </message>
    <message>
        <source>record trade</source>
        <translation>registrar operação</translation>
    </message>
    <message>
        <source>save contact</source>
        <translation>salvar contato</translation>
    </message>
    <message>
        <source>set rate</source>
        <translation>definir taxa</translation>
    </message>
    <message>
        <source>the customer</source>
        <translation>o cliente</translation>
    </message>
    <message>
        <source>trade recorded</source>
        <translation>operação registrada</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>transferência</translation>
    </message>
    <message>
        <source>void</source>
        <translation>anular</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>anulada</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>sua chave</translation>
    </message>
    <message>
        <source>your plan</source>
        <translation>seu plano</translation>
    </message>
    <message>
        <source>Settings → AI agents · the ceiling</source>
        <translation>Ajustes → Agentes de IA · o limite</translation>
    </message>
    <message>
        <source>%@ balance</source>
        <translation>Saldo em %@</translation>
    </message>
    <message>
        <source>%@ can still be booked on its own.</source>
        <translation>%@ ainda pode ser lançado à parte.</translation>
    </message>
    <message>
        <source>%@ has no rate for %@, so it isn’t converted</source>
        <translation>%@ não tem taxa em %@, por isso não é convertido</translation>
    </message>
    <message>
        <source>%@ have no rate for %@, so they aren’t converted</source>
        <translation>%@ não têm taxa em %@, por isso não são convertidos</translation>
    </message>
    <message>
        <source>%@ left out · no %@ rate</source>
        <translation>%@ de fora · sem taxa em %@</translation>
    </message>
    <message>
        <source>%@ at cost · no %@ rate</source>
        <translation>%@ ao custo · sem taxa em %@</translation>
    </message>
    <message>
        <source>%@ not converted</source>
        <translation>%@ não convertido</translation>
    </message>
    <message>
        <source>%@ only</source>
        <translation>só %@</translation>
    </message>
    <message>
        <source>%@ revaluation</source>
        <translation>Reavaliação de %@</translation>
    </message>
    <message>
        <source>%@ waits for a rate.</source>
        <translation>%@ aguarda uma taxa.</translation>
    </message>
    <message>
        <source>%@ · %@ is %@</source>
        <translation>%@ · %@ é %@</translation>
    </message>
    <message>
        <source>%@ · revalued</source>
        <translation>%@ · reavaliado</translation>
    </message>
    <message>
        <source>%@ · saved from %@</source>
        <translation>%@ · salvo de %@</translation>
    </message>
    <message>
        <source>%ld already in your books</source>
        <translation>%ld já nos seus livros</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld moedas · em %@ às taxas de %@</translation>
    </message>
    <message>
        <source>%ld in a closed period</source>
        <translation>%ld em um período fechado</translation>
    </message>
    <message>
        <source>%ld left for later · no category or unticked</source>
        <translation>%ld para depois · sem categoria ou desmarcadas</translation>
    </message>
    <message>
        <source>%ld need a category</source>
        <translation>%ld precisam de categoria</translation>
    </message>
    <message>
        <source>%ld ready</source>
        <translation>%ld prontas</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows</source>
        <translation>
            <numerusform>%ld linha</numerusform>
            <numerusform>%ld linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>
            <numerusform>%ld linha não tem data nem valor legíveis e será ignorada: %@</numerusform>
            <numerusform>%ld linhas não têm data nem valor legíveis e serão ignoradas: %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>%ld ignoradas · já nos seus livros</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>%ld ignoradas · em um período fechado</translation>
    </message>
    <message numerus="yes">
        <source>%ld transactions added to %@</source>
        <translation>
            <numerusform>%ld transação adicionada a %@</numerusform>
            <numerusform>%ld transações adicionadas a %@</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 lançamento usa esta conta (saldo %@), por isso não pode ser excluída. Arquive-a em vez disso: o histórico continua nos seus relatórios.</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>Um arquivo CSV ou Excel baixado do site do seu banco.</translation>
    </message>
    <message>
        <source>A card in credit stays under Cards: this amount isn’t added to Cash.</source>
        <translation>Um cartão com saldo credor fica em Cartões: este valor não é somado ao caixa.</translation>
    </message>
    <message>
        <source>A multi-currency wallet (Wise, Revolut) can hold several.</source>
        <translation>Uma conta multimoeda (Wise, Revolut) pode ter várias.</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Adicionar regra</translation>
    </message>
    <message>
        <source>All %ld</source>
        <translation>Todas (%ld)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Already in your books · %@</source>
        <translation>Já nos seus livros · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>Usar sempre %@ para descrições que contenham</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>Uma importação é uma única alteração. Desfaça-a no resultado ou em Atividade.</translation>
    </message>
    <message>
        <source>Balance (check only)</source>
        <translation>Saldo (só verificação)</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.</source>
        <translation>Verificação de saldo: o arquivo termina em %@ em %@, tal como %@ nesse dia. Coincidem.</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the difference.</source>
        <translation>Verificação de saldo: o arquivo termina em %@ em %@, mas %@ mostra %@ nesse dia. Concilie para encontrar a diferença.</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>Bancos e caixa são ativos em Caixa e bancos. Um cartão é um passivo em Cartões de crédito, mostrado como devido.</translation>
    </message>
    <message>
        <source>Bank import</source>
        <translation>Importação bancária</translation>
    </message>
    <message>
        <source>Banking lists the accounts your money sits in, with their balances in every currency. Add one, then import its statements to bring in what happened.</source>
        <translation>Bancos lista as contas onde está o seu dinheiro, com os saldos em cada moeda. Adicione uma e depois importe os extratos para trazer os movimentos.</translation>
    </message>
    <message>
        <source>Book %@ revaluation</source>
        <translation>Lançar reavaliação de %@</translation>
    </message>
    <message>
        <source>Book revaluation</source>
        <translation>Lançar reavaliação</translation>
    </message>
    <message>
        <source>Booked %@ to %@ on %@.</source>
        <translation>%@ lançado em %@ a %@.</translation>
    </message>
    <message>
        <source>Booked the %@ revaluation · %@ · %@</source>
        <translation>Reavaliação de %@ lançada · %@ · %@</translation>
    </message>
    <message>
        <source>Booked · %@</source>
        <translation>Lançado · %@</translation>
    </message>
    <message>
        <source>Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what you chose before.</source>
        <translation>Traga transações de um arquivo de extrato. As regras escolhem a categoria; o Kelvo também aprende com o que você escolheu antes.</translation>
    </message>
    <message>
        <source>By currency</source>
        <translation>Por moeda</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORIA</translation>
    </message>
    <message>
        <source>COLUMN IN THE FILE</source>
        <translation>COLUNA NO ARQUIVO</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>CONTATO</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>Os cartões aparecem à parte do caixa: o que você deve é mostrado como devido, nunca com sinal de menos, e não é descontado do caixa.</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>Verificadas em ordem. Vale a primeira regra cujo texto aparece na descrição.</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>Escolha uma conta bancária</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>Escolha uma categoria…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>Escolha um extrato (CSV ou Excel) baixado do site do seu banco</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Escolher arquivo…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>Escolha as colunas de data, descrição e valor</translation>
    </message>
    <message>
        <source>Column %ld</source>
        <translation>Coluna %ld</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Couldn’t book the revaluation</source>
        <translation>Não foi possível lançar a reavaliação</translation>
    </message>
    <message>
        <source>Couldn’t import the statement</source>
        <translation>Não foi possível importar o extrato</translation>
    </message>
    <message>
        <source>Couldn’t read the file</source>
        <translation>Não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datas</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Excluir regra</translation>
    </message>
    <message>
        <source>Delete rule %ld?</source>
        <translation>Excluir a regra %ld?</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>Detectar novamente</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>Baixe-o do site do seu banco. O Kelvo lembra as colunas de cada conta.</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>Solte aqui um extrato CSV ou Excel</translation>
    </message>
    <message>
        <source>Exchange gain/loss</source>
        <translation>Ganho/perda cambial</translation>
    </message>
    <message>
        <source>FIRST ROWS</source>
        <translation>PRIMEIRAS LINHAS</translation>
    </message>
    <message>
        <source>FX · %@</source>
        <translation>Câmbio · %@</translation>
    </message>
    <message>
        <source>First row is a header</source>
        <translation>A primeira linha é um cabeçalho</translation>
    </message>
    <message>
        <source>Foreign-currency activity</source>
        <translation>Movimentos em moeda estrangeira</translation>
    </message>
    <message>
        <source>Found dates, descriptions and amounts in %ld of %ld rows</source>
        <translation>Foram encontradas datas, descrições e valores em %ld de %ld linhas</translation>
    </message>
    <message>
        <source>From your rule</source>
        <translation>Pela sua regra</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>Oculta nas listas de escolha e em Bancos; mantida nos relatórios.</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld transactions</source>
        <translation>
            <numerusform>Importar %ld transação</numerusform>
            <numerusform>Importar %ld transações</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 transaction</source>
        <translation>Importar 1 transação</translation>
    </message>
    <message>
        <source>Import a statement</source>
        <translation>Importar um extrato</translation>
    </message>
    <message>
        <source>Importing %ld of %ld</source>
        <translation>Importando %ld de %ld</translation>
    </message>
    <message>
        <source>Imports stop using it. Past entries don’t change.</source>
        <translation>As importações deixam de usá-la. Os lançamentos anteriores não mudam.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>Entradas %@</translation>
    </message>
    <message>
        <source>In a closed period</source>
        <translation>Em um período fechado</translation>
    </message>
    <message>
        <source>In a closed period · books closed through %@</source>
        <translation>Em um período fechado · livros fechados até %@</translation>
    </message>
    <message>
        <source>In credit on the card</source>
        <translation>Saldo credor no cartão</translation>
    </message>
    <message>
        <source>In credit: you paid more than you spent</source>
        <translation>Credor: pagou mais do que gastou</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>Entrada ou saída pelo valor</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>O Kelvo não encontrou linhas nele. Confirme que é o extrato em CSV ou Excel.</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>O Kelvo lê arquivos CSV e Excel. Baixe o extrato do seu banco em um desses formatos e tente novamente.</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>O Kelvo lembra estas escolhas para %@.</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>Última importação %@</translation>
    </message>
    <message numerus="yes">
        <source>Like %ld past entries</source>
        <translation>
            <numerusform>Como %ld lançamento anterior</numerusform>
            <numerusform>Como %ld lançamentos anteriores</numerusform>
        </translation>
    </message>
    <message>
        <source>Like 1 past entry</source>
        <translation>Como 1 lançamento anterior</translation>
    </message>
    <message>
        <source>Mark as bank</source>
        <translation>Marcar como banco</translation>
    </message>
    <message>
        <source>Minus means money in</source>
        <translation>Menos significa entrada de dinheiro</translation>
    </message>
    <message>
        <source>Minus means money out</source>
        <translation>Menos significa saída de dinheiro</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>Entradas e saídas estão em colunas separadas</translation>
    </message>
    <message>
        <source>Net gain %@ → %@</source>
        <translation>Ganho líquido %@ → %@</translation>
    </message>
    <message>
        <source>Net loss %@ → %@</source>
        <translation>Perda líquida %@ → %@</translation>
    </message>
    <message>
        <source>Never used</source>
        <translation>Nunca usada</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>Nova conta bancária</translation>
    </message>
    <message>
        <source>No %@ rate</source>
        <translation>Sem taxa %@</translation>
    </message>
    <message>
        <source>No bank, cash or card accounts yet</source>
        <translation>Ainda não há contas bancárias, de caixa ou de cartão</translation>
    </message>
    <message>
        <source>No date in this file could be read with these choices. Check which column holds the date and how it is written.</source>
        <translation>Nenhuma data do arquivo pôde ser lida com estas escolhas. Confira qual coluna tem a data e como ela está escrita.</translation>
    </message>
    <message>
        <source>No rate</source>
        <translation>Sem taxa</translation>
    </message>
    <message>
        <source>No rate for %@</source>
        <translation>Sem taxa em %@</translation>
    </message>
    <message>
        <source>No rules yet. Tick “Always use this” while reviewing an import, or add one here.</source>
        <translation>Ainda não há regras. Marque “Usar sempre” ao revisar uma importação, ou adicione uma aqui.</translation>
    </message>
    <message>
        <source>No statement imported yet</source>
        <translation>Ainda nenhum extrato importado</translation>
    </message>
    <message>
        <source>None of the %ld dates match this order.</source>
        <translation>Nenhuma das %ld datas corresponde a esta ordem.</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>Nada a revisar enquanto as datas não puderem ser lidas.</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>Ou marque uma conta que você já tem · contas de ativo em Caixa e bancos</translation>
    </message>
    <message>
        <source>Out %@</source>
        <translation>Saídas %@</translation>
    </message>
    <message>
        <source>Owed on the card</source>
        <translation>Devido no cartão</translation>
    </message>
    <message>
        <source>Paid to the card beyond what was spent</source>
        <translation>Pago ao cartão além do que foi gasto</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taxas</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Lendo o arquivo…</translation>
    </message>
    <message>
        <source>Reconcile %@</source>
        <translation>Conciliar %@</translation>
    </message>
    <message>
        <source>Reconciled through %@</source>
        <translation>Conciliado até %@</translation>
    </message>
    <message>
        <source>Record a payment to this card →</source>
        <translation>Registrar um pagamento a este cartão →</translation>
    </message>
    <message>
        <source>Removing a currency it still holds isn’t possible (%@).</source>
        <translation>Não é possível remover uma moeda que ela ainda tem (%@).</translation>
    </message>
    <message numerus="yes">
        <source>Review %ld rows</source>
        <translation>
            <numerusform>Revisar %ld linha</numerusform>
            <numerusform>Revisar %ld linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Review 1 row</source>
        <translation>Revisar 1 linha</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Salvar regra</translation>
    </message>
    <message>
        <source>Set %@ rate…</source>
        <translation>Definir taxa %@…</translation>
    </message>
    <message>
        <source>Set rates…</source>
        <translation>Definir taxas…</translation>
    </message>
    <message>
        <source>Set rate…</source>
        <translation>Definir taxa…</translation>
    </message>
    <message>
        <source>Show all %ld</source>
        <translation>Mostrar as %ld</translation>
    </message>
    <message>
        <source>Show the latest %ld</source>
        <translation>Mostrar as últimas %ld</translation>
    </message>
    <message>
        <source>Skip this column</source>
        <translation>Ignorar esta coluna</translation>
    </message>
    <message>
        <source>Spent since last payment</source>
        <translation>Gasto desde o último pagamento</translation>
    </message>
    <message>
        <source>Statement imported</source>
        <translation>Extrato importado</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Extratos</translation>
    </message>
    <message>
        <source>The choices saved from your %@ import</source>
        <translation>As escolhas salvas da sua importação de %@</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>As escolhas salvas</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>Estas escolhas</translation>
    </message>
    <message numerus="yes">
        <source>These choices read 0 of %ld rows</source>
        <translation>
            <numerusform>Estas escolhas leem 0 de %ld linha</numerusform>
            <numerusform>Estas escolhas leem 0 de %ld linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>They can be imported again; the rows already added are recognised.</source>
        <translation>Podem ser importadas de novo; as linhas já adicionadas são reconhecidas.</translation>
    </message>
    <message>
        <source>This file holds more than Kelvo can read at once</source>
        <translation>Este arquivo tem mais do que o Kelvo consegue ler de uma vez</translation>
    </message>
    <message>
        <source>This file is too large</source>
        <translation>Este arquivo é muito grande</translation>
    </message>
    <message>
        <source>This file looks empty</source>
        <translation>Este arquivo parece vazio</translation>
    </message>
    <message>
        <source>This file writes dates as %@ (%@). %@ expect %@, so no date could be read.</source>
        <translation>Este arquivo escreve as datas como %@ (%@). %@ esperam %@, por isso nenhuma data pôde ser lida.</translation>
    </message>
    <message>
        <source>This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.</source>
        <translation>Esta não é uma pasta de trabalho do Excel que o Kelvo consiga ler. Salve-a como .xlsx ou CSV e tente novamente.</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>Para trazer o histórico, importe um extrato depois de adicioná-la.</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>Digite o texto a procurar e escolha uma categoria.</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>Digite o texto a procurar.</translation>
    </message>
    <message>
        <source>USE AS</source>
        <translation>USAR COMO</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>USADA</translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>Desfazer importação</translation>
    </message>
    <message>
        <source>Unrealized FX · %@</source>
        <translation>Câmbio não realizado · %@</translation>
    </message>
    <message>
        <source>Used with this contact before</source>
        <translation>Já usada com este contato</translation>
    </message>
    <message>
        <source>View entry</source>
        <translation>Ver lançamento</translation>
    </message>
    <message>
        <source>View ledger</source>
        <translation>Ver razão</translation>
    </message>
    <message>
        <source>WHEN THE DESCRIPTION CONTAINS</source>
        <translation>QUANDO A DESCRIÇÃO CONTÉM</translation>
    </message>
    <message>
        <source>What you will pay to the card issuer</source>
        <translation>O que vai pagar ao emissor do cartão</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>Sem taxa em %@ para %@, %@ fica de fora do caixa e não pode ser reavaliado.</translation>
    </message>
    <message>
        <source>at %@ rates</source>
        <translation>às taxas de %@</translation>
    </message>
    <message>
        <source>booked</source>
        <translation>lançado</translation>
    </message>
    <message>
        <source>e.g. AWS</source>
        <translation>ex.: AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>ex.: Itaú Conta corrente</translation>
    </message>
    <message>
        <source>last entry %@</source>
        <translation>último lançamento %@</translation>
    </message>
    <message>
        <source>last import %@ (%@)</source>
        <translation>última importação %@ (%@)</translation>
    </message>
    <message>
        <source>no entry yet</source>
        <translation>ainda sem lançamentos</translation>
    </message>
    <message>
        <source>no import yet</source>
        <translation>ainda sem importações</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>sem taxa</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>não convertido</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>não contado</translation>
    </message>
    <message>
        <source>now worth %@ at %@</source>
        <translation>agora vale %@ a %@</translation>
    </message>
    <message>
        <source>on the books at %@</source>
        <translation>nos livros a %@</translation>
    </message>
    <message>
        <source>saved as a rule</source>
        <translation>salva como regra</translation>
    </message>
    <message>
        <source>“%@”: imports stop using it. Past entries don’t change.</source>
        <translation>“%@”: as importações deixam de usá-la. Os lançamentos anteriores não mudam.</translation>
    </message>
    <message>
        <source>%@ in credit</source>
        <translation>%@ a crédito</translation>
    </message>
    <message>
        <source>%@ in progress · %ld of %ld ticked · difference %@</source>
        <translation>%@ em andamento · %ld de %ld marcados · diferença %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · %ld ticked · closing balance %@</source>
        <translation>%@ está conciliado · %ld marcados · saldo final %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · no transactions · closing balance %@</source>
        <translation>%@ está conciliado · sem movimentos · saldo final %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries in the books</source>
        <translation>
            <numerusform>%ld lançamento nos livros</numerusform>
            <numerusform>%ld lançamentos nos livros</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>%ld de %ld lançamentos estão neste extrato.</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>%ld de %ld marcados</translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry</source>
        <translation>
            <numerusform>%ld linha do extrato não tem lançamento</numerusform>
            <numerusform>%ld linhas do extrato não têm lançamento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statements</source>
        <translation>
            <numerusform>%ld extrato</numerusform>
            <numerusform>%ld extratos</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>%ld marcados</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>1 linha do extrato (%@ · %@ · %@) parece %@ de %@. O resumo oferece marcá-la.</translation>
    </message>
    <message>
        <source>1 statement line has no entry. It’s in the summary, ready to add.</source>
        <translation>1 linha do extrato não tem lançamento. Está no resumo, pronta para adicionar.</translation>
    </message>
    <message>
        <source>1 statement line looks like %@</source>
        <translation>1 linha do extrato parece %@</translation>
    </message>
    <message>
        <source>A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the statement, or confirm it’s empty.</source>
        <translation>Uma diferença zero sem nada marcado pode significar que a marcação ainda não começou. Marque o que está no extrato ou confirme que ele está vazio.</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>Contas que poderiam ser conciliadas</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>Adicione-a e ela volta com data de %@, marcada.</translation>
    </message>
    <message>
        <source>Add missing transaction…</source>
        <translation>Adicionar transação que falta…</translation>
    </message>
    <message>
        <source>Add missing…</source>
        <translation>Adicionar o que falta…</translation>
    </message>
    <message>
        <source>Add this line…</source>
        <translation>Adicionar esta linha…</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Adicionado por você</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>Valor devido</translation>
    </message>
    <message>
        <source>As typed on the statement; a minus sign if it’s overdrawn.</source>
        <translation>Como está no extrato; um sinal de menos se estiver a descoberto.</translation>
    </message>
    <message>
        <source>Can’t finish yet</source>
        <translation>Ainda não é possível concluir</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Cobrança</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Cobranças</translation>
    </message>
    <message>
        <source>Charges ticked · %ld</source>
        <translation>Cobranças marcadas · %ld</translation>
    </message>
    <message>
        <source>Close the books through %@…</source>
        <translation>Fechar os livros até %@…</translation>
    </message>
    <message>
        <source>Closing balance on the statement</source>
        <translation>Saldo final do extrato</translation>
    </message>
    <message>
        <source>Copy two things from the %@ statement, then tick each entry on it.</source>
        <translation>Copie duas informações do extrato de %@ e depois marque cada lançamento que aparece nele.</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>Não foi possível descartar</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>Não foi possível começar</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>Abrange %@ – %@</translation>
    </message>
    <message>
        <source>Discard this reconciliation?</source>
        <translation>Descartar esta conciliação?</translation>
    </message>
    <message>
        <source>Discard…</source>
        <translation>Descartar…</translation>
    </message>
    <message>
        <source>Everything is ticked</source>
        <translation>Tudo está marcado</translation>
    </message>
    <message>
        <source>Everything matches the statement.</source>
        <translation>Tudo corresponde ao extrato.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Finish reconciliation</source>
        <translation>Concluir conciliação</translation>
    </message>
    <message>
        <source>Finish unlocks when the difference is %@. %@ to go.</source>
        <translation>Será possível concluir quando a diferença for %@. Faltam %@.</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>Concluída em %@. Estas marcações estão bloqueadas; para alterar uma, reabra %@ abaixo.</translation>
    </message>
    <message>
        <source>First statement · %@</source>
        <translation>Primeiro extrato · %@</translation>
    </message>
    <message>
        <source>From %@</source>
        <translation>De %@</translation>
    </message>
    <message>
        <source>From earlier statements</source>
        <translation>De extratos anteriores</translation>
    </message>
    <message>
        <source>History · %@</source>
        <translation>Histórico · %@</translation>
    </message>
    <message>
        <source>If both are on your statement, tick them.</source>
        <translation>Se ambos estiverem no seu extrato, marque-os.</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>Se estiver no seu extrato, marque-o.</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>Se o extrato mostrar juros, uma tarifa ou uma cobrança que você não registrou, adicione-a. Confira também o saldo do extrato para ver se há erros de digitação.</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>Em andamento · %ld de %ld marcados</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>As marcações são apagadas. Seus lançamentos não mudam.</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>As marcações podem ser alteradas de novo. Conclua-a outra vez quando estiverem certas.</translation>
    </message>
    <message>
        <source>Matches the difference</source>
        <translation>Corresponde à diferença</translation>
    </message>
    <message>
        <source>Money in ticked · %ld</source>
        <translation>Entradas marcadas · %ld</translation>
    </message>
    <message>
        <source>Money out ticked · %ld</source>
        <translation>Saídas marcadas · %ld</translation>
    </message>
    <message>
        <source>My statement shows no transactions for this period and ends at %@.</source>
        <translation>O meu extrato não mostra movimentos neste período e termina em %@.</translation>
    </message>
    <message>
        <source>No accounts to reconcile yet</source>
        <translation>Ainda não há contas para conciliar</translation>
    </message>
    <message>
        <source>Not ticked</source>
        <translation>Não marcados</translation>
    </message>
    <message>
        <source>Nothing in the list adds up to %@</source>
        <translation>Nada na lista soma %@</translation>
    </message>
    <message>
        <source>Nothing is ticked, so a zero difference doesn’t prove anything yet.</source>
        <translation>Nada está marcado, então uma diferença zero ainda não prova nada.</translation>
    </message>
    <message>
        <source>Nothing on this statement goes that way.</source>
        <translation>Nada neste extrato vai nesse sentido.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>
            <numerusform>Nada marcado: %ld lançamento tem data no período, mas não está marcado como no extrato.</numerusform>
            <numerusform>Nada marcado: %ld lançamentos têm data no período, mas nenhum está marcado como no extrato.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to tick on this statement</source>
        <translation>Nada para marcar neste extrato</translation>
    </message>
    <message>
        <source>One charge matches the difference</source>
        <translation>Uma cobrança corresponde à diferença</translation>
    </message>
    <message>
        <source>One entry matches the difference</source>
        <translation>Um lançamento corresponde à diferença</translation>
    </message>
    <message>
        <source>Open Banking</source>
        <translation>Abrir Bancos</translation>
    </message>
    <message>
        <source>Or send the statement to your AI app: it ticks it for you to check.</source>
        <translation>Ou envie o extrato para o seu app de IA: ele marca para você conferir.</translation>
    </message>
    <message>
        <source>Owed at the start</source>
        <translation>Devido no início</translation>
    </message>
    <message>
        <source>Owed at the start · %@</source>
        <translation>Devido no início · %@</translation>
    </message>
    <message>
        <source>Owed on the statement</source>
        <translation>Devido segundo o extrato</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Payments ticked · %ld</source>
        <translation>Pagamentos marcados · %ld</translation>
    </message>
    <message>
        <source>Prepared by %@</source>
        <translation>Preparado por %@</translation>
    </message>
    <message>
        <source>Prepared by %@ from %@.</source>
        <translation>Preparado por %@ a partir de %@.</translation>
    </message>
    <message>
        <source>Prepared by %@.</source>
        <translation>Preparado por %@.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks these %ld ticks.</source>
        <translation>Pronto. Concluir bloqueia estas %ld marcações.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks this tick.</source>
        <translation>Pronto. Concluir bloqueia esta marcação.</translation>
    </message>
    <message>
        <source>Ready. Finishing records an empty statement; nothing is ticked.</source>
        <translation>Pronto. Concluir registra um extrato vazio; nada está marcado.</translation>
    </message>
    <message>
        <source>Reconcile %@ · %@</source>
        <translation>Conciliar %@ · %@</translation>
    </message>
    <message>
        <source>Reconciled to %@</source>
        <translation>Conciliado até %@</translation>
    </message>
    <message>
        <source>Reconciled to %@ · %@ is due</source>
        <translation>Conciliado até %@ · %@ está pendente</translation>
    </message>
    <message>
        <source>Reconciliation checks a bank, cash or card account against its statement. Mark an account as one, or add a new one.</source>
        <translation>A conciliação compara uma conta bancária, de caixa ou de cartão com o seu extrato. Marque uma conta como tal ou adicione uma nova.</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>Reabrir esta conciliação?</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>Mesmo valor, outra data. Se for o mesmo, marque-o.</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>Salvar para depois</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>Salva nos seus livros; continue de onde parou.</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>A pesquisa procura na descrição, no número e no valor.</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>Mostrar resumo</translation>
    </message>
    <message numerus="yes">
        <source>Split · %ld accounts</source>
        <translation>
            <numerusform>Dividido · %ld conta</numerusform>
            <numerusform>Dividido · %ld contas</numerusform>
        </translation>
    </message>
    <message>
        <source>Start ticking</source>
        <translation>Começar a marcar</translation>
    </message>
    <message>
        <source>Start · %@</source>
        <translation>Início · %@</translation>
    </message>
    <message>
        <source>Start · opening balance</source>
        <translation>Início · saldo inicial</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>Parte de %@, o saldo em %@.</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>Parte de %@, o saldo final do seu extrato de %@.</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>Parte de %@.</translation>
    </message>
    <message>
        <source>Statement %@</source>
        <translation>Extrato %@</translation>
    </message>
    <message>
        <source>Statement %@.</source>
        <translation>Extrato %@.</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>Saldo do extrato</translation>
    </message>
    <message>
        <source>Statement ends</source>
        <translation>Fim do extrato</translation>
    </message>
    <message>
        <source>Statement · %@</source>
        <translation>Extrato · %@</translation>
    </message>
    <message>
        <source>The books are closed through %@.</source>
        <translation>Os livros estão fechados até %@.</translation>
    </message>
    <message>
        <source>The books aren’t closed yet.</source>
        <translation>Os livros ainda não estão fechados.</translation>
    </message>
    <message>
        <source>The difference is zero. Check the ticks, then finish: finishing is yours.</source>
        <translation>A diferença é zero. Confira as marcações e depois conclua: concluir é com você.</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>O extrato e os livros não mostram movimentos.</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>O extrato está %@ acima do que você marcou.</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>O extrato está %@ abaixo do que você marcou.</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>O extrato mostra %@ a menos devido do que você marcou.</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>O extrato mostra %@ a mais devido do que você marcou.</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>Não há lançamentos em %@ até %@. Se o extrato mostrar juros ou uma tarifa, adicione-os.</translation>
    </message>
    <message>
        <source>This statement</source>
        <translation>Este extrato</translation>
    </message>
    <message>
        <source>Tick %@</source>
        <translation>Marcar %@</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Tick both</source>
        <translation>Marcar ambos</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>Marcá-lo</translation>
    </message>
    <message>
        <source>Tick or add what’s still missing; finishing is yours.</source>
        <translation>Marque ou adicione o que ainda falta; concluir é com você.</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>Marcados</translation>
    </message>
    <message>
        <source>Ticked balance</source>
        <translation>Saldo marcado</translation>
    </message>
    <message>
        <source>Ticked, owed</source>
        <translation>Marcado, devido</translation>
    </message>
    <message>
        <source>Transfer from %@</source>
        <translation>Transferência de %@</translation>
    </message>
    <message>
        <source>Transfer to %@</source>
        <translation>Transferência para %@</translation>
    </message>
    <message>
        <source>Two entries add up to the difference</source>
        <translation>Dois lançamentos somam a diferença</translation>
    </message>
    <message>
        <source>Type the closing balance to start</source>
        <translation>Digite o saldo final para começar</translation>
    </message>
    <message>
        <source>Undo this reconciliation to fix its ticks</source>
        <translation>Desfazer esta conciliação para corrigir as marcações</translation>
    </message>
    <message>
        <source>Untick all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>What the card says you owe. If it shows you in credit, type a minus sign.</source>
        <translation>O que o cartão diz que você deve. Se mostrar saldo a crédito, digite um sinal de menos.</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>O que o cartão diz que você deve; um sinal de menos se estiver a crédito.</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>Sem nada para marcar, Concluir precisa da sua confirmação de que o extrato também está vazio.</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>Vale %@ à taxa de hoje (%@)</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>Você confirmou que o extrato não mostra movimentos; os lançamentos do período ficam sem marcar.</translation>
    </message>
    <message>
        <source>closing balance</source>
        <translation>saldo final</translation>
    </message>
    <message>
        <source>ends %@</source>
        <translation>termina em %@</translation>
    </message>
    <message>
        <source>finished %@</source>
        <translation>concluída em %@</translation>
    </message>
    <message>
        <source>no transactions</source>
        <translation>sem movimentos</translation>
    </message>
    <message>
        <source>prepared by %@</source>
        <translation>preparada por %@</translation>
    </message>
    <message>
        <source>Search memo, number or amount</source>
        <translation>Pesquisar descrição, número ou valor</translation>
    </message>
    <message>
        <source>Add a missing transaction</source>
        <translation>Adicionar uma transação que falta</translation>
    </message>
    <message>
        <source>Add and tick</source>
        <translation>Adicionar e marcar</translation>
    </message>
    <message>
        <source>Charged to</source>
        <translation>Debitado em</translation>
    </message>
    <message>
        <source>Couldn’t add the transaction</source>
        <translation>Não foi possível adicionar a transação</translation>
    </message>
    <message>
        <source>Difference after adding</source>
        <translation>Diferença após adicionar</translation>
    </message>
    <message>
        <source>From the statement line %@ couldn’t match. It’s dated on the statement and comes back ticked, so the difference reaches %@.</source>
        <translation>Da linha do extrato que %@ não conseguiu associar. Fica datada no extrato e volta marcada, por isso a diferença chega a %@.</translation>
    </message>
    <message>
        <source>In the statement period, %@</source>
        <translation>No período do extrato, %@</translation>
    </message>
    <message>
        <source>It’s dated in the statement period and comes back ticked.</source>
        <translation>Fica datada no período do extrato e volta marcada.</translation>
    </message>
    <message>
        <source>Outside the statement; it will be dated %@</source>
        <translation>Fora do extrato; será datada de %@</translation>
    </message>
    <message>
        <source>Paid to</source>
        <translation>Pago a</translation>
    </message>
    <message>
        <source>Suggested from your import rules</source>
        <translation>Sugerida pelas suas regras de importação</translation>
    </message>
    <message>
        <source>The account being reconciled</source>
        <translation>A conta em conciliação</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then try again.</source>
        <translation>Não há taxa de %@ para %@. Adicione uma em Ajustes → Moedas e tente novamente.</translation>
    </message>
    <message>
        <source>What the statement says</source>
        <translation>O que diz o extrato</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps are waiting for you to look over. They’re already in your books; undo any you don’t want.</source>
        <translation>
            <numerusform>%ld alteração de apps de IA espera que você a confira. Ela já está nos seus livros; desfaça-a se não a quiser.</numerusform>
            <numerusform>%ld alterações de apps de IA esperam que você as confira. Elas já estão nos seus livros; desfaça as que não quiser.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of these records changed again since. Undoing would also remove those later changes.</source>
        <translation>%ld destes registros mudaram de novo desde então. Desfazer também removeria essas alterações posteriores.</translation>
    </message>
    <message>
        <source>Accounts &amp; tax</source>
        <translation>Contas e impostos</translation>
    </message>
    <message>
        <source>Accounts used by invoices and bills</source>
        <translation>Contas usadas por faturas e faturas de fornecedores</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <source>Added %@</source>
        <translation>%@ adicionado</translation>
    </message>
    <message numerus="yes">
        <source>Added %ld items</source>
        <translation>
            <numerusform>%ld item adicionado</numerusform>
            <numerusform>%ld itens adicionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Agent settings</source>
        <translation>Ajustes de agentes</translation>
    </message>
    <message>
        <source>Amounts and accounts</source>
        <translation>Valores e contas</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Ícone do app</translation>
    </message>
    <message>
        <source>Bank details</source>
        <translation>Dados bancários</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>Dados da empresa</translation>
    </message>
    <message>
        <source>Changed %@</source>
        <translation>%@ alterado</translation>
    </message>
    <message numerus="yes">
        <source>Changed %ld items</source>
        <translation>
            <numerusform>%ld item alterado</numerusform>
            <numerusform>%ld itens alterados</numerusform>
        </translation>
    </message>
    <message>
        <source>Changed: %@</source>
        <translation>Alterado: %@</translation>
    </message>
    <message>
        <source>Closed the books through %@</source>
        <translation>Livros fechados até %@</translation>
    </message>
    <message>
        <source>Closing date</source>
        <translation>Data de fechamento</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Edited %@</source>
        <translation>%@ editado</translation>
    </message>
    <message>
        <source>Every change to these books, yours and your AI apps’, is listed here for 90 days, and each can be undone.</source>
        <translation>Cada alteração destes livros, sua e dos seus apps de IA, aparece aqui por 90 dias, e cada uma pode ser desfeita.</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Taxas de câmbio</translation>
    </message>
    <message>
        <source>Footer note</source>
        <translation>Nota de rodapé</translation>
    </message>
    <message>
        <source>Held at</source>
        <translation>Custodiado em</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Ocultar alterações</translation>
    </message>
    <message>
        <source>Imported %@</source>
        <translation>%@ importado</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>Design da fatura</translation>
    </message>
    <message>
        <source>Invoice prefix</source>
        <translation>Prefixo da fatura</translation>
    </message>
    <message>
        <source>Issued bill %@</source>
        <translation>Fatura de fornecedor %@ lançada</translation>
    </message>
    <message>
        <source>Issued invoice %@</source>
        <translation>Fatura %@ emitida</translation>
    </message>
    <message>
        <source>It’s tied to another record in this change, like an invoice and its entry. Undo the whole change instead.</source>
        <translation>Está vinculado a outro registro desta alteração, como uma fatura e seu lançamento. Desfaça a alteração inteira.</translation>
    </message>
    <message>
        <source>Kept 90 days</source>
        <translation>Guardado por 90 dias</translation>
    </message>
    <message>
        <source>Kept for 90 days in your books file. Changes in a closed period can’t be undone: reverse them with a journal entry, or reopen the period.</source>
        <translation>Guardado por 90 dias no seu arquivo de livros. Alterações em um período fechado não podem ser desfeitas: estorne-as com um lançamento ou reabra o período.</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Mark all reviewed</source>
        <translation>Marcar tudo como revisado</translation>
    </message>
    <message>
        <source>Mark reviewed</source>
        <translation>Marcar como revisado</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>Nada para revisar</translation>
    </message>
    <message>
        <source>Now posts</source>
        <translation>Agora lança</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeração</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Only this record goes back to how it was before the change. The rest of the change stays.</source>
        <translation>Só este registro volta a como estava antes da alteração. O resto da alteração fica.</translation>
    </message>
    <message>
        <source>Open Reconciliation</source>
        <translation>Abrir conciliação</translation>
    </message>
    <message>
        <source>Open it where it lives; ‹ brings you back here</source>
        <translation>Abra onde ele está; ‹ traz você de volta aqui</translation>
    </message>
    <message>
        <source>Opening date</source>
        <translation>Data de abertura</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Recorded %@</source>
        <translation>%@ registrado</translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries</source>
        <translation>
            <numerusform>%ld lançamento registrado</numerusform>
            <numerusform>%ld lançamentos registrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorded a payment on %@</source>
        <translation>Pagamento registrado em %@</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Removido</translation>
    </message>
    <message>
        <source>Removed %@</source>
        <translation>%@ removido</translation>
    </message>
    <message numerus="yes">
        <source>Removed %ld items</source>
        <translation>
            <numerusform>%ld item removido</numerusform>
            <numerusform>%ld itens removidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Reopened the books</source>
        <translation>Livros reabertos</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Restaurado</translation>
    </message>
    <message>
        <source>Restored %@</source>
        <translation>%@ restaurado</translation>
    </message>
    <message>
        <source>Search number, name or amount</source>
        <translation>Buscar número, nome ou valor</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Mostrar alterações</translation>
    </message>
    <message>
        <source>Some of these are on or before %@, when the books are closed. Reopen the period to undo them; undo the others one by one.</source>
        <translation>Algumas são de %@ ou antes, quando os livros estão fechados. Reabra o período para desfazê-las; desfaça as outras uma a uma.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Tax ID on invoices</source>
        <translation>NIF/CNPJ nas faturas</translation>
    </message>
    <message>
        <source>Tax settings</source>
        <translation>Ajustes de impostos</translation>
    </message>
    <message>
        <source>This change can’t be read any more.</source>
        <translation>Esta alteração já não pode ser lida.</translation>
    </message>
    <message>
        <source>This change was already undone.</source>
        <translation>Esta alteração já foi desfeita.</translation>
    </message>
    <message>
        <source>This touches %@, and the books are closed through %@. Reopen the period to undo it.</source>
        <translation>Isto afeta %@, e os livros estão fechados até %@. Reabra o período para desfazer.</translation>
    </message>
    <message>
        <source>Try another kind or person, or clear the search.</source>
        <translation>Tente outro tipo ou pessoa, ou limpe a busca.</translation>
    </message>
    <message>
        <source>Try another word, kind or person.</source>
        <translation>Tente outra palavra, tipo ou pessoa.</translation>
    </message>
    <message>
        <source>Undid: %@</source>
        <translation>Desfeito: %@</translation>
    </message>
    <message>
        <source>Undo all %ld</source>
        <translation>Desfazer todas as %ld</translation>
    </message>
    <message>
        <source>Undo puts %@ back the way it was, as one new change you can redo.</source>
        <translation>Desfazer devolve %@ a como estava, como uma nova alteração que você pode refazer.</translation>
    </message>
    <message>
        <source>Undo puts every record back the way it was, as one new change you can redo.</source>
        <translation>Desfazer devolve cada registro a como estava, como uma nova alteração que você pode refazer.</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Desfazer esta alteração</translation>
    </message>
    <message>
        <source>Undo this one</source>
        <translation>Desfazer só este</translation>
    </message>
    <message>
        <source>Undone by %@ at %@</source>
        <translation>Desfeito por %@ às %@</translation>
    </message>
    <message>
        <source>Undone by you at %@</source>
        <translation>Desfeito por você às %@</translation>
    </message>
    <message>
        <source>Void reason</source>
        <translation>Motivo da anulação</translation>
    </message>
    <message>
        <source>Voided %@</source>
        <translation>%@ anulado</translation>
    </message>
    <message>
        <source>Workspace name</source>
        <translation>Nome dos livros</translation>
    </message>
    <message>
        <source>You asked</source>
        <translation>Você pediu</translation>
    </message>
    <message>
        <source>and %ld more · Show all</source>
        <translation>e mais %ld · Mostrar tudo</translation>
    </message>
    <message>
        <source>in the chat</source>
        <translation>no chat</translation>
    </message>
    <message numerus="yes">
        <source>in the chat · %ld changes</source>
        <translation>
            <numerusform>no chat · %ld alteração</numerusform>
            <numerusform>no chat · %ld alterações</numerusform>
        </translation>
    </message>
    <message>
        <source>this record</source>
        <translation>este registro</translation>
    </message>
    <message>
        <source>with its entry</source>
        <translation>com seu lançamento</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>%@ is already used by another series. Pick another prefix so numbers never clash.</source>
        <translation>%@ já é usado por outra série. Escolha outro prefixo para que os números nunca coincidam.</translation>
    </message>
    <message numerus="yes">
        <source>%ld documents</source>
        <translation>
            <numerusform>%ld documento</numerusform>
            <numerusform>%ld documentos</numerusform>
        </translation>
    </message>
    <message>
        <source>A rate entered for a date replaces any rate for that currency on the same day. Removing a rate doesn’t change entries already recorded with it.</source>
        <translation>Uma taxa inserida para uma data substitui qualquer taxa dessa moeda no mesmo dia. Remover uma taxa não altera lançamentos já registrados com ela.</translation>
    </message>
    <message>
        <source>Add %@ rate</source>
        <translation>Adicionar taxa de %@</translation>
    </message>
    <message>
        <source>Add a rate so amounts in %@ can be shown in %@.</source>
        <translation>Adicione uma taxa para que os valores em %@ possam ser mostrados em %@.</translation>
    </message>
    <message>
        <source>Add rate</source>
        <translation>Adicionar taxa</translation>
    </message>
    <message>
        <source>Adds the year, e.g. INV-2027-0001, and restarts at 1 every year.</source>
        <translation>Adiciona o ano, p. ex. INV-2027-0001, e recomeça em 1 todos os anos.</translation>
    </message>
    <message>
        <source>Closing the books</source>
        <translation>Fechamento dos livros</translation>
    </message>
    <message>
        <source>Couldn’t remove the rate</source>
        <translation>Não foi possível remover a taxa</translation>
    </message>
    <message>
        <source>Couldn’t save the rate</source>
        <translation>Não foi possível salvar a taxa</translation>
    </message>
    <message>
        <source>Currencies in use</source>
        <translation>Moedas em uso</translation>
    </message>
    <message>
        <source>Drafts have no number: an invoice or credit note gets the next number when it’s issued, so deleting a draft never leaves a gap. Quotes are numbered when they’re made, because they’re sent as drafts.</source>
        <translation>Os rascunhos não têm número: uma fatura ou nota de crédito recebe o número seguinte quando é emitida, por isso apagar um rascunho nunca deixa uma lacuna. Os orçamentos são numerados quando são criados, porque são enviados como rascunhos.</translation>
    </message>
    <message>
        <source>Enter a rate above zero.</source>
        <translation>Insira uma taxa acima de zero.</translation>
    </message>
    <message>
        <source>Enter a whole number, %ld or higher.</source>
        <translation>Insira um número inteiro, %ld ou superior.</translation>
    </message>
    <message>
        <source>Entries already recorded keep their own rate. Reports and revaluations on that day use the rate before it, if there is one.</source>
        <translation>Os lançamentos já registrados mantêm a sua própria taxa. Os relatórios e reavaliações desse dia usam a taxa anterior, se existir.</translation>
    </message>
    <message>
        <source>Every account, invoice and bill can use any currency below. Reports, budgets and goals are shown in your reporting currency.</source>
        <translation>Cada conta, fatura e fatura de fornecedor pode usar qualquer moeda abaixo. Relatórios, orçamentos e metas são mostrados na sua moeda dos relatórios.</translation>
    </message>
    <message>
        <source>Give it a prefix, like INV-.</source>
        <translation>Dê um prefixo, como INV-.</translation>
    </message>
    <message>
        <source>How new invoices, bills and journal entries are numbered. Numbers never repeat, which tax offices in most countries require.</source>
        <translation>Como são numeradas as novas faturas, faturas de fornecedor e lançamentos. Os números nunca se repetem, como o fisco exige na maioria dos países.</translation>
    </message>
    <message>
        <source>Last %@</source>
        <translation>Último %@</translation>
    </message>
    <message>
        <source>Locks a finished period so nothing on or before the date can change. Reopen it to fix something.</source>
        <translation>Bloqueia um período terminado para que nada nessa data ou antes possa mudar. Reabra-o para corrigir algo.</translation>
    </message>
    <message>
        <source>Month-end revaluation and reports use the %@ rate (%@) until you add one. Rates come from you; Kelvo never fetches them.</source>
        <translation>A reavaliação de fim de mês e os relatórios usam a taxa de %@ (%@) até você adicionar uma. As taxas vêm de você; o Kelvo nunca as busca.</translation>
    </message>
    <message>
        <source>No %@ rate for %@ yet</source>
        <translation>Ainda não há taxa de %@ para %@</translation>
    </message>
    <message>
        <source>No rate yet</source>
        <translation>Ainda sem taxa</translation>
    </message>
    <message>
        <source>Numbers only move forward. The lowest it takes is %ld.</source>
        <translation>Os números só avançam. O menor aceito é %ld.</translation>
    </message>
    <message>
        <source>Pick a currency other than %@.</source>
        <translation>Escolha uma moeda diferente de %@.</translation>
    </message>
    <message>
        <source>Rate history</source>
        <translation>Histórico de taxas</translation>
    </message>
    <message>
        <source>Remove the %@ rate for %@?</source>
        <translation>Remover a taxa de %@ de %@?</translation>
    </message>
    <message>
        <source>Remove this rate</source>
        <translation>Remover esta taxa</translation>
    </message>
    <message>
        <source>Reopen the books to change this.</source>
        <translation>Reabra os livros para alterar isto.</translation>
    </message>
    <message>
        <source>Reporting currency · %@</source>
        <translation>Moeda dos relatórios · %@</translation>
    </message>
    <message>
        <source>Set the day your opening balances are dated. Reports show “—” for anything earlier.</source>
        <translation>Defina o dia dos seus saldos iniciais. Os relatórios mostram “—” para tudo o que for anterior.</translation>
    </message>
    <message>
        <source>Set when the books were created. Rates read as the weaker currency per 1 of the stronger.</source>
        <translation>Definida quando os livros foram criados. As taxas são lidas como a moeda mais fraca por 1 da mais forte.</translation>
    </message>
    <message>
        <source>Start again each year</source>
        <translation>Recomeçar todos os anos</translation>
    </message>
    <message>
        <source>Starts on %@. Until then numbers continue as they are.</source>
        <translation>Começa em %@. Até lá os números continuam como estão.</translation>
    </message>
    <message>
        <source>Stored on this computer only</source>
        <translation>Guardado apenas neste computador</translation>
    </message>
    <message>
        <source>The next number can only move forward. AI apps use the same series, so an invoice drafted by an agent gets the next number like any other.</source>
        <translation>O número seguinte só pode avançar. Os apps de IA usam as mesmas séries, por isso uma fatura redigida por um agente recebe o número seguinte como qualquer outra.</translation>
    </message>
    <message>
        <source>Type it the other way round</source>
        <translation>Escrever ao contrário</translation>
    </message>
    <message>
        <source>When your year starts, and how far the books are locked.</source>
        <translation>Quando começa seu ano e até onde os livros estão bloqueados.</translation>
    </message>
    <message>
        <source>Your books start the next day, %@. Reports show “—” for anything earlier.</source>
        <translation>Seus livros começam no dia seguinte, %@. Os relatórios mostram “—” para tudo o que for anterior.</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>Sobre o Kelvo</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Backup &amp; sharing</source>
        <translation>Backup e compartilhamento</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data &amp; AI</source>
        <translation>Dados e IA</translation>
    </message>
    <message>
        <source>Language &amp; region</source>
        <translation>Idioma e região</translation>
    </message>
    <message>
        <source>Privacy &amp; security</source>
        <translation>Privacidade e segurança</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Next number</source>
        <translation>Número seguinte</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefixo</translation>
    </message>
    <message numerus="yes">
        <source>%ld minutes</source>
        <translation>
            <numerusform>%ld minuto</numerusform>
            <numerusform>%ld minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>AI apps</source>
        <translation>Apps de IA</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Anyone with this computer could read your books from its disk. Keep your home folder on an encrypted disk.</source>
        <translation>Qualquer pessoa com este computador poderia ler seus livros a partir do disco. Mantenha sua pasta pessoal em um disco criptografado.</translation>
    </message>
    <message>
        <source>Asks for your login password when Kelvo opens. Nothing new to remember and nothing to lose.</source>
        <translation>Pede sua senha de login quando o Kelvo abre. Nada de novo para lembrar nem para perder.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Coming back always asks first.</source>
        <translation>Ao voltar, ele sempre pede primeiro.</translation>
    </message>
    <message>
        <source>Disk encryption</source>
        <translation>Criptografia do disco</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativada</translation>
    </message>
    <message>
        <source>Forget: it asks again next time</source>
        <translation>Esquecer: pergunta de novo da próxima vez</translation>
    </message>
    <message>
        <source>Kelvo can’t check passwords on this computer, so it can’t be locked.</source>
        <translation>O Kelvo não consegue verificar senhas neste computador, por isso não pode ser bloqueado.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Lock Kelvo with your login password</source>
        <translation>Bloquear o Kelvo com sua senha de login</translation>
    </message>
    <message>
        <source>Lock after</source>
        <translation>Bloquear após</translation>
    </message>
    <message>
        <source>Lock when the computer sleeps or the screen locks</source>
        <translation>Bloquear quando o computador entra em repouso ou a tela é bloqueada</translation>
    </message>
    <message>
        <source>Never while open</source>
        <translation>Nunca enquanto aberto</translation>
    </message>
    <message>
        <source>New AI apps ask before they connect</source>
        <translation>Os novos apps de IA perguntam antes de se conectar</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Não permitido</translation>
    </message>
    <message>
        <source>PDFs can be locked with a password from the Export sheet, or by your agent. Send the password separately.</source>
        <translation>Os PDFs podem ser bloqueados com senha a partir da janela Exportar, ou pelo seu agente. Envie a senha separadamente.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envio</translation>
    </message>
    <message>
        <source>The first time an app connects, Kelvo asks you to allow it, and remembers which program it was. Another program using the same name asks again.</source>
        <translation>Na primeira vez que um app se conecta, o Kelvo pede sua autorização e lembra qual programa era. Outro programa com o mesmo nome pergunta de novo.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este computador</translation>
    </message>
    <message>
        <source>When Kelvo hasn’t been used for this long</source>
        <translation>Quando o Kelvo não é usado durante este tempo</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. These keep them private when someone else is at your desk, when your computer is lost, and when an AI app asks to connect.</source>
        <translation>Seus livros são um arquivo neste computador. Estes ajustes os mantêm privados quando outra pessoa está na sua mesa, quando você perde o computador e quando um app de IA pede para se conectar.</translation>
    </message>
    <message>
        <source>Your books, backups and exports are encrypted on disk whenever this computer is off or locked.</source>
        <translation>Seus livros, backups e exportações ficam criptografados no disco sempre que este computador está desligado ou bloqueado.</translation>
    </message>
    <message>
        <source>A setup to review or changes to approve, when Kelvo isn’t in front</source>
        <translation>Uma configuração para revisar ou alterações para aprovar, quando o Kelvo não está em primeiro plano</translation>
    </message>
    <message>
        <source>Agent changes to review</source>
        <translation>Alterações do agente para revisar</translation>
    </message>
    <message>
        <source>Agent waiting for you</source>
        <translation>Agente esperando por você</translation>
    </message>
    <message>
        <source>Bills to pay</source>
        <translation>Faturas de fornecedores a pagar</translation>
    </message>
    <message>
        <source>Changes an agent made while Kelvo isn’t in front</source>
        <translation>Alterações feitas por um agente enquanto o Kelvo não está em primeiro plano</translation>
    </message>
    <message>
        <source>Close last month</source>
        <translation>Fechar o mês passado</translation>
    </message>
    <message>
        <source>Day after · overdue</source>
        <translation>Dia seguinte · em atraso</translation>
    </message>
    <message>
        <source>Days before a bill’s due date, so it’s paid on time</source>
        <translation>Dias antes do vencimento de uma fatura de fornecedor, para pagá-la em dia</translation>
    </message>
    <message>
        <source>Days before a bond or deposit matures or a coupon is paid, and when a price is a month old</source>
        <translation>Dias antes de um título ou depósito vencer ou de um cupom ser pago, e quando um preço tem um mês</translation>
    </message>
    <message>
        <source>Days before a quote’s valid-until date, while the customer can still say yes</source>
        <translation>Dias antes do fim da validade de um orçamento, enquanto o cliente ainda pode aceitar</translation>
    </message>
    <message>
        <source>Days before filing and paying dates from your tax codes, with what’s owed so far</source>
        <translation>Dias antes das datas de declaração e pagamento dos seus códigos de imposto, com o que se deve até agora</translation>
    </message>
    <message>
        <source>Days before the due date, to send the customer a reminder, and the day after if it’s still unpaid</source>
        <translation>Dias antes do vencimento, para lembrar o cliente, e no dia seguinte se continuar em aberto</translation>
    </message>
    <message>
        <source>Every reminder arrives at this time on its day</source>
        <translation>Cada lembrete chega a esta hora no seu dia</translation>
    </message>
    <message>
        <source>If last month isn’t closed yet: reconcile the banks and lock it</source>
        <translation>Se o mês passado ainda não estiver fechado: concilie os bancos e bloqueie-o</translation>
    </message>
    <message>
        <source>Invoices customers owe</source>
        <translation>Faturas que os clientes devem</translation>
    </message>
    <message>
        <source>Kelvo reminds you before money is due and when an agent is waiting, even when it isn’t in front. One place for every reminder; notifications stay on this computer.</source>
        <translation>O Kelvo avisa você antes de um pagamento vencer e quando um agente está aguardando, mesmo quando não está em primeiro plano. Um só lugar para cada lembrete; as notificações ficam neste computador.</translation>
    </message>
    <message>
        <source>Money due</source>
        <translation>Valores a vencer</translation>
    </message>
    <message>
        <source>On the %@</source>
        <translation>No dia %@</translation>
    </message>
    <message>
        <source>On the day</source>
        <translation>No próprio dia</translation>
    </message>
    <message>
        <source>Quotes about to expire</source>
        <translation>Orçamentos prestes a expirar</translation>
    </message>
    <message>
        <source>Ready to make or confirm</source>
        <translation>Pronto para criar ou confirmar</translation>
    </message>
    <message>
        <source>Remind me at</source>
        <translation>Lembrar-me às</translation>
    </message>
    <message>
        <source>Repeating invoices and bills to make, entries waiting as drafts, and items set to remind you: the day before or on the day</source>
        <translation>Faturas e faturas de fornecedores recorrentes a criar, lançamentos aguardando como rascunhos e itens com lembrete: na véspera ou no próprio dia</translation>
    </message>
    <message>
        <source>Tax deadlines</source>
        <translation>Prazos fiscais</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Your desktop decides whether Kelvo may show notifications. Change that any time in its notification settings.</source>
        <translation>Sua área de trabalho decide se o Kelvo pode mostrar notificações. Altere isso quando quiser nos ajustes de notificações dela.</translation>
    </message>
    <message>
        <source>AI replies</source>
        <translation>Respostas da IA</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Idioma do app</translation>
    </message>
    <message>
        <source>App language · %@</source>
        <translation>Idioma do app · %@</translation>
    </message>
    <message>
        <source>Calendar and weekly totals</source>
        <translation>Calendário e totais semanais</translation>
    </message>
    <message>
        <source>Chat, report analysis and agent notes are written in</source>
        <translation>Idioma do chat, da análise de relatórios e das notas do agente</translation>
    </message>
    <message>
        <source>Currently %@</source>
        <translation>Atualmente %@</translation>
    </message>
    <message>
        <source>Formats &amp; documents</source>
        <translation>Formatos e documentos</translation>
    </message>
    <message>
        <source>How amounts are written</source>
        <translation>Como os valores são escritos</translation>
    </message>
    <message>
        <source>Invoice &amp; document language</source>
        <translation>Idioma das faturas e documentos</translation>
    </message>
    <message>
        <source>Language only changes the app for you. Your books, amounts and reports stay the same.</source>
        <translation>O idioma só muda o app para você. Seus livros, valores e relatórios continuam iguais.</translation>
    </message>
    <message>
        <source>New invoices use the contact’s language, else this</source>
        <translation>As novas faturas usam o idioma do contato; caso contrário, este</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Same as app</source>
        <translation>Igual ao app</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>A semana começa em</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafite</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>How Kelvo looks on this computer. Your books and exports aren’t affected.</source>
        <translation>A aparência do Kelvo neste computador. Seus livros e exportações não são afetados.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>The main button, what’s selected, switches and focus.</source>
        <translation>O botão principal, o que está selecionado, os interruptores e o foco.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>AI agents run on your computer and see your books only through the access you allow in Settings → AI agents.</source>
        <translation>Os agentes de IA são executados no seu computador e só veem seus livros pelo acesso que você permitir em Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Falar com o suporte</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Download it from the page that opens and install it as you installed Kelvo. Your books aren’t touched.</source>
        <translation>Baixe-a da página que abrir e instale-a como você instalou o Kelvo. Seus livros não são alterados.</translation>
    </message>
    <message>
        <source>Once a day. Kelvo only reads the version number; nothing about your books is sent.</source>
        <translation>Uma vez por dia. O Kelvo só lê o número da versão; nada sobre seus livros é enviado.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Released %@</source>
        <translation>Lançada em %@</translation>
    </message>
    <message>
        <source>Settings gather the business, currencies, fiscal year, numbering, language, privacy, notifications and appearance in one place</source>
        <translation>Os ajustes reúnem a empresa, as moedas, o exercício, a numeração, o idioma, a privacidade, as notificações e a aparência em um só lugar</translation>
    </message>
    <message>
        <source>Tax figures are worked out from what you record. They aren’t tax advice.</source>
        <translation>Os valores fiscais são calculados a partir do que você registra. Não são aconselhamento fiscal.</translation>
    </message>
    <message>
        <source>The app lock and its idle time are set under Privacy &amp; security</source>
        <translation>O bloqueio do app e seu tempo de inatividade são definidos em Privacidade e segurança</translation>
    </message>
    <message>
        <source>This build doesn’t check for updates</source>
        <translation>Esta versão não procura atualizações</translation>
    </message>
    <message>
        <source>Version %@ (%@)</source>
        <translation>Versão %@ (%@)</translation>
    </message>
    <message>
        <source>Version, updates and what’s new.</source>
        <translation>Versão, atualizações e novidades.</translation>
    </message>
    <message>
        <source>What’s new in %@</source>
        <translation>Novidades da %@</translation>
    </message>
    <message>
        <source>You have %@</source>
        <translation>Você tem a %@</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. Kelvo has no account and no server, and sends nothing about them anywhere.</source>
        <translation>Seus livros são um arquivo neste computador. O Kelvo não tem conta nem servidor e não envia nada sobre eles para lugar nenhum.</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Você está atualizado</translation>
    </message>
    <message>
        <source>Agent replies are written in</source>
        <translation>As respostas do agente são escritas em</translation>
    </message>
    <message>
        <source>Always, whatever you choose: agents can’t change closed periods, they void or reverse posted entries instead of deleting them, and they never move money. Kelvo isn’t connected to any bank.</source>
        <translation>Sempre, qualquer que seja a escolha: os agentes não podem alterar períodos fechados, anulam ou estornam lançamentos em vez de excluí-los e nunca movimentam dinheiro. O Kelvo não está conectado a nenhum banco.</translation>
    </message>
    <message>
        <source>Applies to every app with full access, and to the chat in Kelvo whichever model runs it. Read-only apps can look but not change anything.</source>
        <translation>Vale para todos os apps com acesso total e para o chat do Kelvo, qualquer que seja o modelo. Os apps somente leitura podem ver, mas não alterar nada.</translation>
    </message>
    <message>
        <source>Apps &amp; permissions</source>
        <translation>Apps e permissões</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Perguntar primeiro</translation>
    </message>
    <message>
        <source>Chat with your books inside Kelvo, or connect your own AI app. Every change an AI makes is marked with an AI badge and can be undone in Activity.</source>
        <translation>Converse com seus livros dentro do Kelvo ou conecte seu próprio app de IA. Cada alteração feita por uma IA fica marcada com um selo de IA e pode ser desfeita em Atividade.</translation>
    </message>
    <message>
        <source>Connected apps</source>
        <translation>Apps conectados</translation>
    </message>
    <message>
        <source>Connected · last used %@</source>
        <translation>Conectado · último uso %@</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>Acesso total</translation>
    </message>
    <message>
        <source>No app has connected yet. Connect one with the set-up of its MCP servers, then ask it something about your books.</source>
        <translation>Nenhum app se conectou ainda. Conecte um na configuração dos servidores MCP dele e pergunte algo sobre seus livros.</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Set in Language &amp; region</source>
        <translation>Definido em Idioma e região</translation>
    </message>
    <message>
        <source>What agents see, and how they answer.</source>
        <translation>O que os agentes veem e como respondem.</translation>
    </message>
    <message>
        <source>What full access allows</source>
        <translation>O que o acesso total permite</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Backups automáticos</translation>
    </message>
    <message>
        <source>Backed up just now</source>
        <translation>Backup feito agora mesmo</translation>
    </message>
    <message>
        <source>Branded PDF: cover, commentary and the main reports</source>
        <translation>PDF com a sua marca: capa, comentário e os principais relatórios</translation>
    </message>
    <message>
        <source>CSV of every line, for spreadsheets or another accounting app</source>
        <translation>CSV de cada linha, para planilhas ou outro app de contabilidade</translation>
    </message>
    <message>
        <source>Couldn’t restore</source>
        <translation>Não foi possível restaurar</translation>
    </message>
    <message>
        <source>Everything: accounts, entries, settings and history. Importing merges by ID, so nothing is duplicated.</source>
        <translation>Tudo: contas, lançamentos, ajustes e histórico. A importação mescla por ID, então nada fica duplicado.</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>Exportar dados</translation>
    </message>
    <message>
        <source>Import &amp; merge…</source>
        <translation>Importar e mesclar…</translation>
    </message>
    <message>
        <source>Month-end pack</source>
        <translation>Pacote de fim de mês</translation>
    </message>
    <message>
        <source>One a day, in “%@”. The newest 30 are kept.</source>
        <translation>Um por dia, em “%@”. Os 30 mais recentes são mantidos.</translation>
    </message>
    <message>
        <source>Restore from a backup</source>
        <translation>Restaurar de um backup</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Restaurar este backup?</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Restoring replaces your books with the backup, as one change you can undo in Activity. Today’s books are backed up first.</source>
        <translation>Restaurar substitui seus livros pelo backup, como uma só alteração que você pode desfazer em Atividade. Antes é feito um backup dos livros de hoje.</translation>
    </message>
    <message>
        <source>These books aren’t saved to disk.</source>
        <translation>Estes livros não estão salvos no disco.</translation>
    </message>
    <message>
        <source>Workspace file · .%@</source>
        <translation>Arquivo do espaço de trabalho · .%@</translation>
    </message>
    <message>
        <source>Your books live only on this computer. To share with your accountant or a partner, export a file. They import it into their own copy of the app.</source>
        <translation>Seus livros existem só neste computador. Para compartilhar com seu contador ou um sócio, exporte um arquivo. Eles o importam na própria cópia do app.</translation>
    </message>
    <message>
        <source>Your books will be replaced with this backup. You can undo it in Activity.</source>
        <translation>Seus livros serão substituídos por este backup. Você pode desfazer isso em Atividade.</translation>
    </message>
    <message>
        <source>%@ Setup files</source>
        <translation>Arquivos de configuração de %@</translation>
    </message>
    <message>
        <source>%@ asked you something</source>
        <translation>%@ fez uma pergunta</translation>
    </message>
    <message>
        <source>%@ connected · setup changes wait for your approval</source>
        <translation>%@ conectado · as alterações de configuração aguardam sua aprovação</translation>
    </message>
    <message>
        <source>%@ is set up. %@ did most of it; you approved it.</source>
        <translation>%@ está configurado. %@ fez a maior parte; você aprovou.</translation>
    </message>
    <message>
        <source>%@ is set up. Everything from here is ordinary bookkeeping.</source>
        <translation>%@ está configurado. Daqui em diante é contabilidade comum.</translation>
    </message>
    <message>
        <source>%@ is working on your books</source>
        <translation>%@ está trabalhando nos seus livros</translation>
    </message>
    <message>
        <source>%@ may be waiting for your answer</source>
        <translation>%@ pode estar esperando sua resposta</translation>
    </message>
    <message>
        <source>%@, books start %@</source>
        <translation>%@, os livros começam em %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts · optional review: rename, add or archive any to match your business.</source>
        <translation>
            <numerusform>%ld conta · revisão opcional: renomeie, adicione ou arquive as que quiser para combinar com seu negócio.</numerusform>
            <numerusform>%ld contas · revisão opcional: renomeie, adicione ou arquive as que quiser para combinar com seu negócio.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 · It reads</source>
        <translation>1 · Ele lê</translation>
    </message>
    <message>
        <source>2 · It asks</source>
        <translation>2 · Ele pergunta</translation>
    </message>
    <message>
        <source>3 · You approve</source>
        <translation>3 · Você aprova</translation>
    </message>
    <message>
        <source>A new business: nothing to bring over. The first entry is the first day.</source>
        <translation>Um negócio novo: nada a trazer. O primeiro lançamento é o primeiro dia.</translation>
    </message>
    <message>
        <source>Add business details</source>
        <translation>Adicionar dados da empresa</translation>
    </message>
    <message>
        <source>Add my recurring items: rent, payroll, subscriptions and retainers. Ask me what repeats and how often.</source>
        <translation>Adicione meus itens recorrentes: aluguel, folha de pagamento, assinaturas e honorários fixos. Pergunte o que se repete e com que frequência.</translation>
    </message>
    <message>
        <source>Add recurring item</source>
        <translation>Adicionar item recorrente</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Quase lá</translation>
    </message>
    <message>
        <source>Answer in the chat and it carries on.</source>
        <translation>Responda no chat e ele continua.</translation>
    </message>
    <message>
        <source>Ask %@</source>
        <translation>Perguntar ao %@</translation>
    </message>
    <message>
        <source>Ask %@ to finish it</source>
        <translation>Pedir ao %@ para concluir</translation>
    </message>
    <message>
        <source>Ask me about anything you can’t tell from them, then send everything in one propose_setup: accounts, opening balances, contacts, tax codes and business details.</source>
        <translation>Pergunte-me o que não der para saber por eles e depois envie tudo em um único propose_setup: contas, saldos iniciais, contatos, códigos de imposto e dados da empresa.</translation>
    </message>
    <message>
        <source>Ask me for my last balance sheet, bank statements or old chart of accounts.</source>
        <translation>Peça meu último balanço patrimonial, extratos bancários ou plano de contas antigo.</translation>
    </message>
    <message>
        <source>Balances, accounts, contacts and tax from your files.</source>
        <translation>Saldos, contas, contatos e impostos dos seus arquivos.</translation>
    </message>
    <message>
        <source>Bank and card accounts</source>
        <translation>Contas bancárias e de cartão</translation>
    </message>
    <message>
        <source>By %@ [month]</source>
        <translation>Até %@</translation>
    </message>
    <message>
        <source>By %@</source>
        <translation>Por %@</translation>
    </message>
    <message>
        <source>CSV, Excel or PDF from your bank</source>
        <translation>CSV, Excel ou PDF do seu banco</translation>
    </message>
    <message>
        <source>Call get_setup first.</source>
        <translation>Chame get_setup primeiro.</translation>
    </message>
    <message>
        <source>Cash, revenue or runway</source>
        <translation>Caixa, receita ou fôlego</translation>
    </message>
    <message>
        <source>Check what’s left</source>
        <translation>Confira o que falta</translation>
    </message>
    <message>
        <source>Checked against the books before it reached you</source>
        <translation>Conferido com os livros antes de chegar a você</translation>
    </message>
    <message>
        <source>Choose files…</source>
        <translation>Escolher arquivos…</translation>
    </message>
    <message>
        <source>Choose the files your agent should read: balance sheet, statements, chart of accounts</source>
        <translation>Escolha os arquivos que seu agente deve ler: balanço patrimonial, extratos, plano de contas</translation>
    </message>
    <message>
        <source>Command and arguments (stdio):</source>
        <translation>Comando e argumentos (stdio):</translation>
    </message>
    <message>
        <source>Connect your agent</source>
        <translation>Conecte seu agente</translation>
    </message>
    <message>
        <source>Connect your agent once, hand it your old balance sheet, bank statements or chart of accounts, and it does the rest. It asks you when something needs your say, and you approve what it changes.</source>
        <translation>Conecte seu agente uma vez, entregue seu balanço patrimonial antigo, extratos bancários ou plano de contas, e ele faz o resto. Ele pergunta quando algo precisa da sua opinião, e você aprova o que ele muda.</translation>
    </message>
    <message>
        <source>Copied: paste it in %@</source>
        <translation>Copiado: cole no %@</translation>
    </message>
    <message>
        <source>Copy for %@</source>
        <translation>Copiar para o %@</translation>
    </message>
    <message>
        <source>Couldn’t add the files</source>
        <translation>Não foi possível adicionar os arquivos</translation>
    </message>
    <message>
        <source>Drop files here, or choose them</source>
        <translation>Solte os arquivos aqui ou escolha-os</translation>
    </message>
    <message>
        <source>Drop last year’s balance sheet, bank statements, an old chart of accounts or a client list. Your agent reads them, asks you about anything it can’t tell, and sends the whole setup for you to approve.</source>
        <translation>Solte o balanço patrimonial do ano passado, extratos bancários, um plano de contas antigo ou uma lista de clientes. Seu agente lê tudo, pergunta o que não conseguir saber e envia toda a configuração para você aprovar.</translation>
    </message>
    <message>
        <source>Enter opening balances</source>
        <translation>Inserir saldos iniciais</translation>
    </message>
    <message>
        <source>Every transaction since the business began is in the books.</source>
        <translation>Cada transação desde o início do negócio está nos livros.</translation>
    </message>
    <message numerus="yes">
        <source>Every transaction since the business began is in the books: %ld entries from %@.</source>
        <translation>
            <numerusform>Cada transação desde o início do negócio está nos livros: %ld lançamento desde %@.</numerusform>
            <numerusform>Cada transação desde o início do negócio está nos livros: %ld lançamentos desde %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel, PDF, CSV or images · copied to “%@” next to your books</source>
        <translation>Excel, PDF, CSV ou imagens · copiados para “%@” ao lado dos seus livros</translation>
    </message>
    <message>
        <source>Fill in my business details: legal name, address and tax ID. Ask me for anything you don’t know.</source>
        <translation>Preencha os dados da minha empresa: razão social, endereço e NIF/CNPJ. Pergunte o que não souber.</translation>
    </message>
    <message>
        <source>Full history brought in</source>
        <translation>Histórico completo trazido</translation>
    </message>
    <message>
        <source>Go straight to the checklist</source>
        <translation>Ir direto para a lista</translation>
    </message>
    <message>
        <source>Go to Overview</source>
        <translation>Ir para Visão geral</translation>
    </message>
    <message>
        <source>Hand it your files</source>
        <translation>Entregue seus arquivos</translation>
    </message>
    <message>
        <source>Hand your agent what you have</source>
        <translation>Entregue ao seu agente o que você tem</translation>
    </message>
    <message>
        <source>Help me enter opening balances as of %@. Ask me for each bank, card and loan balance, or read my last balance sheet, then send them in propose_setup.</source>
        <translation>Ajude-me a inserir os saldos iniciais em %@. Pergunte o saldo de cada banco, cartão e empréstimo, ou leia meu último balanço patrimonial, e envie em propose_setup.</translation>
    </message>
    <message>
        <source>How your books begin: pick the one that’s true for you.</source>
        <translation>Como seus livros começam: escolha o que vale para você.</translation>
    </message>
    <message>
        <source>It works in the chat on the right. Answer its questions there; this page shows what’s done. Nothing changes until you approve.</source>
        <translation>Ele trabalha no chat à direita. Responda às perguntas lá; esta página mostra o que foi feito. Nada muda até você aprovar.</translation>
    </message>
    <message>
        <source>Items: %ld</source>
        <translation>Itens: %ld</translation>
    </message>
    <message>
        <source>Its progress shows here as it works.</source>
        <translation>O progresso aparece aqui enquanto ele trabalha.</translation>
    </message>
    <message>
        <source>Last heard from %@ %@</source>
        <translation>Última notícia de %@: %@</translation>
    </message>
    <message>
        <source>Left out: %@ (moved or deleted).</source>
        <translation>Deixados de fora: %@ (movidos ou excluídos).</translation>
    </message>
    <message>
        <source>Let your AI agent set up your books</source>
        <translation>Deixe seu agente de IA configurar seus livros</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Localizar…</translation>
    </message>
    <message>
        <source>Logo, legal name, address and tax ID. Shown on every invoice and report.</source>
        <translation>Logotipo, razão social, endereço e NIF/CNPJ. Aparecem em toda fatura e relatório.</translation>
    </message>
    <message>
        <source>Look it over, then apply it, or discard it and ask for another.</source>
        <translation>Revise e aplique, ou descarte e peça outra.</translation>
    </message>
    <message>
        <source>Look it over, then apply it. If it isn’t right, discard it and ask your agent for another.</source>
        <translation>Revise e depois aplique. Se não estiver certa, descarte e peça outra ao seu agente.</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Marcar como revisado</translation>
    </message>
    <message>
        <source>Moved or deleted</source>
        <translation>Movido ou excluído</translation>
    </message>
    <message>
        <source>No agent installed, or rather do it yourself?</source>
        <translation>Nenhum agente instalado, ou prefere fazer você mesmo?</translation>
    </message>
    <message>
        <source>No tax to collect</source>
        <translation>Não cobro impostos</translation>
    </message>
    <message>
        <source>Not heard from yet</source>
        <translation>Ainda sem notícias</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Não necessário</translation>
    </message>
    <message>
        <source>Not needed · %@</source>
        <translation>Não necessário · %@</translation>
    </message>
    <message>
        <source>Not ready yet?</source>
        <translation>Ainda não está pronto?</translation>
    </message>
    <message>
        <source>Nothing new for a minute. Check its window; it may have asked you something.</source>
        <translation>Nada de novo há um minuto. Confira a janela dele; talvez tenha perguntado algo.</translation>
    </message>
    <message>
        <source>One setup to review before anything changes.</source>
        <translation>Uma configuração para revisar antes de qualquer mudança.</translation>
    </message>
    <message>
        <source>Only what it can’t tell, in its own chat.</source>
        <translation>Só o que não consegue saber, no próprio chat.</translation>
    </message>
    <message>
        <source>Open chart of accounts</source>
        <translation>Abrir plano de contas</translation>
    </message>
    <message>
        <source>Open it and say hi. When it connects, Kelvo asks you to allow it, and this step ticks itself.</source>
        <translation>Abra e diga oi. Quando ele se conectar, o Kelvo pede sua permissão e esta etapa se marca sozinha.</translation>
    </message>
    <message>
        <source>Opening balances on %@</source>
        <translation>Saldos iniciais em %@</translation>
    </message>
    <message>
        <source>Opening balances on a date</source>
        <translation>Saldos iniciais em uma data</translation>
    </message>
    <message>
        <source>Or ask your agent to</source>
        <translation>Ou peça ao seu agente</translation>
    </message>
    <message>
        <source>Paste this in a terminal once:</source>
        <translation>Cole isto uma vez em um terminal:</translation>
    </message>
    <message>
        <source>Post short progress lines and mark steps that don’t apply with update_setup.</source>
        <translation>Publique linhas curtas de progresso e marque as etapas que não se aplicam com update_setup.</translation>
    </message>
    <message>
        <source>Put back on the list</source>
        <translation>Voltar para a lista</translation>
    </message>
    <message>
        <source>Read %@ in %@.</source>
        <translation>Leia %@ em %@.</translation>
    </message>
    <message numerus="yes">
        <source>Read the %ld files in %@: %@.</source>
        <translation>
            <numerusform>Leia o arquivo em %2$@: %3$@.</numerusform>
            <numerusform>Leia os %ld arquivos em %@: %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recurring items</source>
        <translation>Itens recorrentes</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Rent, payroll, subscriptions and retainers. They fill your calendar and forecast, and become drafts when due.</source>
        <translation>Aluguel, folha de pagamento, assinaturas e honorários fixos. Eles preenchem seu calendário e previsão e viram rascunhos no vencimento.</translation>
    </message>
    <message>
        <source>Reply →</source>
        <translation>Responder →</translation>
    </message>
    <message>
        <source>Review and apply…</source>
        <translation>Revisar e aplicar…</translation>
    </message>
    <message>
        <source>Sales tax, VAT or withholding rates you use. Your agent can suggest them for your country.</source>
        <translation>Alíquotas de imposto sobre vendas, IVA ou retenção que você usa. Seu agente pode sugeri-las para o seu país.</translation>
    </message>
    <message>
        <source>Send in the built-in chat</source>
        <translation>Enviar no chat integrado</translation>
    </message>
    <message>
        <source>Send your first invoice</source>
        <translation>Envie sua primeira fatura</translation>
    </message>
    <message>
        <source>Set up by hand</source>
        <translation>Configurar manualmente</translation>
    </message>
    <message>
        <source>Set up my Kelvo books “%@” (%@).</source>
        <translation>Configure meus livros do Kelvo “%@” (%@).</translation>
    </message>
    <message>
        <source>Set your first goal</source>
        <translation>Defina sua primeira meta</translation>
    </message>
    <message>
        <source>Settings → Developer → Edit Config, add this to “mcpServers”, then restart Claude:</source>
        <translation>Configurações → Desenvolvedor → Editar configuração, adicione isto a “mcpServers” e reinicie o Claude:</translation>
    </message>
    <message>
        <source>Skip for now · this stays on Overview until it’s done</source>
        <translation>Pular por enquanto · fica na Visão geral até terminar</translation>
    </message>
    <message>
        <source>Start in the chat</source>
        <translation>Começar no chat</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Start over?</source>
        <translation>Recomeçar?</translation>
    </message>
    <message>
        <source>Starting from zero</source>
        <translation>Começar do zero</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Ponto de partida</translation>
    </message>
    <message>
        <source>Stuck on one?</source>
        <translation>Travou em algum?</translation>
    </message>
    <message>
        <source>Suggest the sales tax, VAT and withholding codes a business like mine needs. Ask me which country I’m in first, then list each code with its rate for me to confirm.</source>
        <translation>Sugira os códigos de imposto sobre vendas, IVA e retenção que um negócio como o meu precisa. Pergunte primeiro em que país estou e depois liste cada código com sua alíquota para eu confirmar.</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Sugerido</translation>
    </message>
    <message>
        <source>The built-in chat is ready · setup changes wait for your approval</source>
        <translation>O chat integrado está pronto · as alterações de configuração aguardam sua aprovação</translation>
    </message>
    <message>
        <source>The setup run stops and its progress here is cleared. Your files stay, and you go back to handing them over.</source>
        <translation>A configuração para e o progresso aqui é apagado. Seus arquivos ficam, e você volta a entregá-los.</translation>
    </message>
    <message>
        <source>These are right</source>
        <translation>Estão corretas</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in, whoever does them; mark anything that doesn’t apply to you as not needed.</source>
        <translation>Eles se marcam sozinhos conforme os livros são preenchidos, por quem quer que seja; marque o que não se aplica a você como não necessário.</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in; mark anything that doesn’t apply to you as not needed.</source>
        <translation>Eles se marcam sozinhos conforme os livros são preenchidos; marque o que não se aplica a você como não necessário.</translation>
    </message>
    <message>
        <source>This is right</source>
        <translation>Está correto</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>A fazer</translation>
    </message>
    <message>
        <source>Use another agent</source>
        <translation>Usar outro agente</translation>
    </message>
    <message>
        <source>Use the built-in chat</source>
        <translation>Usar o chat integrado</translation>
    </message>
    <message>
        <source>Waiting for %@ to start</source>
        <translation>Aguardando %@ começar</translation>
    </message>
    <message>
        <source>Waiting for %@…</source>
        <translation>Aguardando %@…</translation>
    </message>
    <message>
        <source>Welcome to %@’s books</source>
        <translation>Bem-vindo aos livros de %@</translation>
    </message>
    <message>
        <source>What each account held the day before the books start. For books moving over from another system or a spreadsheet.</source>
        <translation>O que cada conta tinha no dia anterior ao início dos livros. Para livros vindos de outro sistema ou de uma planilha.</translation>
    </message>
    <message>
        <source>What the chat will ask your agent</source>
        <translation>O que o chat vai pedir ao seu agente</translation>
    </message>
    <message>
        <source>What to tell %@</source>
        <translation>O que dizer ao %@</translation>
    </message>
    <message>
        <source>What your books still need</source>
        <translation>O que seus livros ainda precisam</translation>
    </message>
    <message>
        <source>When it needs something only you know, it asks in its own window: answer there and it carries on. Nothing changes here until you approve.</source>
        <translation>Quando precisar de algo que só você sabe, ele pergunta na própria janela: responda lá e ele continua. Nada muda aqui até você aprovar.</translation>
    </message>
    <message>
        <source>Where is %@ now?</source>
        <translation>Onde está %@ agora?</translation>
    </message>
    <message>
        <source>Which AI app do you use?</source>
        <translation>Qual app de IA você usa?</translation>
    </message>
    <message>
        <source>With your %@ sign-in</source>
        <translation>Com seu login do %@</translation>
    </message>
    <message>
        <source>You can leave this screen: the bell tells you when the setup is ready to review.</source>
        <translation>Você pode sair desta tela: o sino avisa quando a configuração estiver pronta para revisão.</translation>
    </message>
    <message>
        <source>Your bank, cash and card accounts. Rename the starter ones or add more; one account can hold several currencies.</source>
        <translation>Suas contas bancárias, de caixa e de cartão. Renomeie as iniciais ou adicione mais; uma conta pode ter várias moedas.</translation>
    </message>
    <message>
        <source>Your books are ready</source>
        <translation>Seus livros estão prontos</translation>
    </message>
    <message>
        <source>Your setup is ready to review</source>
        <translation>Sua configuração está pronta para revisão</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>agora mesmo</translation>
    </message>
    <message>
        <source>your agent</source>
        <translation>seu agente</translation>
    </message>
    <message>
        <source>Other MCP app</source>
        <translation>Outro app MCP</translation>
    </message>
    <message>
        <source>AI agents read these pages too</source>
        <translation>Os agentes de IA também leem estas páginas</translation>
    </message>
    <message>
        <source>All topics</source>
        <translation>Todos os tópicos</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Enviar e-mail ao suporte</translation>
    </message>
    <message>
        <source>Questions, or something not working? Write to %@ and we’ll answer within a day.</source>
        <translation>Dúvidas, ou algo não funciona? Escreva para %@ e responderemos em até um dia.</translation>
    </message>
    <message>
        <source>Read the agents’ guide</source>
        <translation>Ler o guia dos agentes</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Relacionados</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>Pesquisar na ajuda</translation>
    </message>
    <message>
        <source>Short guides to every part of Kelvo. The “?” beside each screen’s title opens the one you need.</source>
        <translation>Guias curtos para cada parte do Kelvo. O “?” ao lado do título de cada tela abre o guia de que você precisa.</translation>
    </message>
    <message>
        <source>Through the get_help tool, so they follow the same rules you do.</source>
        <translation>Pela ferramenta get_help, para seguirem as mesmas regras que você.</translation>
    </message>
    <message>
        <source>%@ have no entries, so they’re left blank rather than drawn as %@.</source>
        <translation>Não há lançamentos em %@, por isso esses meses ficam em branco em vez de aparecerem como %@.</translation>
    </message>
    <message>
        <source>%@ mo if revenue stopped</source>
        <translation>%@ meses sem receita</translation>
    </message>
    <message>
        <source>%@ of %@ · Planner</source>
        <translation>%@ de %@ · Planejador</translation>
    </message>
    <message>
        <source>%@ on cost</source>
        <translation>%@ sobre o custo</translation>
    </message>
    <message>
        <source>%@ pts vs prior %ld mo</source>
        <translation>%@ pts vs %ld meses anteriores</translation>
    </message>
    <message>
        <source>%@ to %@</source>
        <translation>%@ a %@</translation>
    </message>
    <message>
        <source>%@ vs prior %ld mo</source>
        <translation>%@ vs %ld meses anteriores</translation>
    </message>
    <message>
        <source>%@ · booked revenue</source>
        <translation>%@ · receita lançada</translation>
    </message>
    <message>
        <source>%@, billed in %@</source>
        <translation>%@, faturado em %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld mo</source>
        <translation>
            <numerusform>%ld mês</numerusform>
            <numerusform>%ld meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months of books</source>
        <translation>
            <numerusform>%ld mês de livros</numerusform>
            <numerusform>%ld meses de livros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items</source>
        <translation>
            <numerusform>%ld item recorrente</numerusform>
            <numerusform>%ld itens recorrentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld smaller changes</source>
        <translation>
            <numerusform>%ld variação menor</numerusform>
            <numerusform>%ld variações menores</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month of books</source>
        <translation>1 mês de livros</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>12-month figures fill in as you book</source>
        <translation>Os números de 12 meses se completam conforme você lança</translation>
    </message>
    <message>
        <source>24 months groups the bars by quarter so each stays readable. Click a quarter to open its months; hover for the figures.</source>
        <translation>Com 24 meses as barras são agrupadas por trimestre para continuarem legíveis. Clique em um trimestre para abrir os meses; passe o cursor para ver os números.</translation>
    </message>
    <message>
        <source>3-month average</source>
        <translation>Média de 3 meses</translation>
    </message>
    <message numerus="yes">
        <source>Across %ld bank accounts</source>
        <translation>
            <numerusform>Em %ld conta bancária</numerusform>
            <numerusform>Em %ld contas bancárias</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a bank account</source>
        <translation>Adicionar uma conta bancária</translation>
    </message>
    <message>
        <source>Add a recurring item</source>
        <translation>Adicionar um item recorrente</translation>
    </message>
    <message>
        <source>Add retainers or subscriptions in Recurring and this box shows MRR and how much of your costs they cover.</source>
        <translation>Adicione avenças ou assinaturas em Recorrentes e este quadro mostrará a receita recorrente mensal e quanto dos seus custos ela cobre.</translation>
    </message>
    <message>
        <source>All one-off</source>
        <translation>Tudo pontual</translation>
    </message>
    <message>
        <source>All recurring</source>
        <translation>Tudo recorrente</translation>
    </message>
    <message>
        <source>Analytics fills in as you book</source>
        <translation>As análises se completam conforme você lança</translation>
    </message>
    <message>
        <source>Ask AI why net income moved</source>
        <translation>Perguntar à IA por que o lucro líquido mudou</translation>
    </message>
    <message>
        <source>At the 3-month average</source>
        <translation>Na média de 3 meses</translation>
    </message>
    <message>
        <source>Back to %@</source>
        <translation>Voltar a %@</translation>
    </message>
    <message>
        <source>Book income and expenses</source>
        <translation>Lançar receitas e despesas</translation>
    </message>
    <message>
        <source>Booked revenue split into recurring items and everything else. Click a month to open it; hover for the figures.</source>
        <translation>Receita lançada dividida entre itens recorrentes e todo o resto. Clique em um mês para abri-lo; passe o cursor para ver os números.</translation>
    </message>
    <message>
        <source>Books start %@</source>
        <translation>Os livros começam em %@</translation>
    </message>
    <message>
        <source>Cash &amp; burn</source>
        <translation>Caixa e consumo</translation>
    </message>
    <message>
        <source>Cash in</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Cash in − cash out</source>
        <translation>Entradas − saídas</translation>
    </message>
    <message>
        <source>Cash in − cash out, %@</source>
        <translation>Entradas − saídas, %@</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>Cash · %@</source>
        <translation>Caixa · %@</translation>
    </message>
    <message>
        <source>Cash ÷ %@ monthly spend</source>
        <translation>Caixa ÷ %@ de gasto mensal</translation>
    </message>
    <message>
        <source>Cash, net cash flow, burn and runway</source>
        <translation>Caixa, fluxo líquido, consumo e autonomia</translation>
    </message>
    <message>
        <source>Click to open %@</source>
        <translation>Clique para abrir %@</translation>
    </message>
    <message>
        <source>Clients · %@</source>
        <translation>Clientes · %@</translation>
    </message>
    <message>
        <source>Comparisons start with your second month, %@. Until then this card shows %@ on its own.</source>
        <translation>As comparações começam no seu segundo mês, %@. Até lá este cartão mostra %@ sozinho.</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Custos</translation>
    </message>
    <message>
        <source>Dividends and interest · %@</source>
        <translation>Dividendos e juros · %@</translation>
    </message>
    <message>
        <source>Each line opens the transactions behind it.</source>
        <translation>Cada linha abre as transações por trás dela.</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>Todo o resto</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explicar</translation>
    </message>
    <message>
        <source>Explain what moved net income between %@ and %@: which accounts and contacts changed, and why.</source>
        <translation>Explique o que mexeu no lucro líquido entre %@ e %@: quais contas e contatos mudaram e por quê.</translation>
    </message>
    <message>
        <source>First month of books</source>
        <translation>Primeiro mês dos livros</translation>
    </message>
    <message>
        <source>Higher than %@</source>
        <translation>Maior que em %@</translation>
    </message>
    <message>
        <source>If revenue stopped</source>
        <translation>Se a receita parasse</translation>
    </message>
    <message>
        <source>In 1 bank account</source>
        <translation>Em 1 conta bancária</translation>
    </message>
    <message>
        <source>Kept out of every figure on this page: they measure the business itself.</source>
        <translation>Fora de todos os outros números desta página: eles medem o próprio negócio.</translation>
    </message>
    <message>
        <source>Less than %@</source>
        <translation>Menos que em %@</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdido</translation>
    </message>
    <message>
        <source>Lower than %@</source>
        <translation>Menor que em %@</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margem</translation>
    </message>
    <message>
        <source>More than %@</source>
        <translation>Mais que em %@</translation>
    </message>
    <message>
        <source>Net cash flow by month</source>
        <translation>Fluxo de caixa líquido por mês</translation>
    </message>
    <message>
        <source>Net cash flow · %@</source>
        <translation>Fluxo de caixa líquido · %@</translation>
    </message>
    <message>
        <source>Net income · %@</source>
        <translation>Lucro líquido · %@</translation>
    </message>
    <message>
        <source>New cost</source>
        <translation>Custo novo</translation>
    </message>
    <message>
        <source>No cost of revenue is booked, so gross margin reads 100%. Mark accounts as cost of revenue in</source>
        <translation>Não há custo das vendas lançado, por isso a margem bruta é 100%. Marque contas como custo das vendas em</translation>
    </message>
    <message numerus="yes">
        <source>No full %ld months before to compare</source>
        <translation>
            <numerusform>Não há %ld mês completo antes para comparar</numerusform>
            <numerusform>Não há %ld meses completos antes para comparar</numerusform>
        </translation>
    </message>
    <message>
        <source>No operating costs in %@ or %@.</source>
        <translation>Sem despesas operacionais em %@ ou %@.</translation>
    </message>
    <message>
        <source>No recurring income yet</source>
        <translation>Ainda não há receita recorrente</translation>
    </message>
    <message>
        <source>No retainers or subscriptions</source>
        <translation>Sem avenças nem assinaturas</translation>
    </message>
    <message>
        <source>No revenue in these months.</source>
        <translation>Sem receita nestes meses.</translation>
    </message>
    <message>
        <source>No revenue yet</source>
        <translation>Ainda sem receita</translation>
    </message>
    <message>
        <source>No spending yet</source>
        <translation>Ainda sem gastos</translation>
    </message>
    <message>
        <source>None in %@</source>
        <translation>Nada em %@</translation>
    </message>
    <message>
        <source>None in the last %@</source>
        <translation>Nenhum nos últimos %@</translation>
    </message>
    <message>
        <source>Not burning</source>
        <translation>Sem consumo</translation>
    </message>
    <message>
        <source>Nothing changed net income from %@.</source>
        <translation>Nada mudou o lucro líquido em relação a %@.</translation>
    </message>
    <message>
        <source>Nothing is booked in %@ yet. Each part of this page starts from something you add:</source>
        <translation>Ainda não há nada lançado em %@. Cada parte desta página parte de algo que você adiciona:</translation>
    </message>
    <message>
        <source>One-off</source>
        <translation>Pontual</translation>
    </message>
    <message>
        <source>One-off %@</source>
        <translation>Pontual %@</translation>
    </message>
    <message>
        <source>One-off revenue</source>
        <translation>Receita pontual</translation>
    </message>
    <message>
        <source>Only months with books are drawn. Click %@ to open it.</source>
        <translation>Só os meses com livros são desenhados. Clique em %@ para abri-lo.</translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation>Excedido</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Lucro</translation>
    </message>
    <message>
        <source>Profit by month</source>
        <translation>Lucro por mês</translation>
    </message>
    <message>
        <source>Profit by quarter</source>
        <translation>Lucro por trimestre</translation>
    </message>
    <message>
        <source>Profit · %@</source>
        <translation>Lucro · %@</translation>
    </message>
    <message>
        <source>Realized · %@</source>
        <translation>Realizado · %@</translation>
    </message>
    <message>
        <source>Recurring revenue</source>
        <translation>Receita recorrente</translation>
    </message>
    <message>
        <source>Recurring share of revenue · %@</source>
        <translation>Parcela recorrente da receita · %@</translation>
    </message>
    <message>
        <source>Recurring · MRR %@</source>
        <translation>Recorrente · mensal em %@</translation>
    </message>
    <message>
        <source>Recurring · none</source>
        <translation>Recorrente · nenhum</translation>
    </message>
    <message>
        <source>Revenue less every cost</source>
        <translation>Receita menos todos os custos</translation>
    </message>
    <message>
        <source>Revenue · %@</source>
        <translation>Receita · %@</translation>
    </message>
    <message>
        <source>Revenue, profit and costs by month</source>
        <translation>Receita, lucro e custos por mês</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Parcela</translation>
    </message>
    <message>
        <source>Splits revenue into recurring and one-off</source>
        <translation>Divide a receita em recorrente e pontual</translation>
    </message>
    <message>
        <source>The months every card covers</source>
        <translation>Os meses que cada cartão abrange</translation>
    </message>
    <message>
        <source>Top sources · share of %@ revenue</source>
        <translation>Principais fontes · parcela da receita · %@</translation>
    </message>
    <message>
        <source>Unrealized gain</source>
        <translation>Ganho/perda não realizado</translation>
    </message>
    <message>
        <source>Value · prices %@</source>
        <translation>Valor · preços de %@</translation>
    </message>
    <message>
        <source>What moved</source>
        <translation>O que mudou</translation>
    </message>
    <message>
        <source>by quarter</source>
        <translation>por trimestre</translation>
    </message>
    <message>
        <source>ended %@</source>
        <translation>terminou em %@</translation>
    </message>
    <message>
        <source>excludes cost of revenue</source>
        <translation>sem custo das vendas</translation>
    </message>
    <message>
        <source>from %@</source>
        <translation>desde %@</translation>
    </message>
    <message>
        <source>from Analytics · Operating cost</source>
        <translation>de Análises · Despesas operacionais</translation>
    </message>
    <message>
        <source>from Analytics · What moved</source>
        <translation>de Análises · O que mudou</translation>
    </message>
    <message>
        <source>new</source>
        <translation>novo</translation>
    </message>
    <message>
        <source>%@ against %@.</source>
        <translation>%@ contra %@.</translation>
    </message>
    <message>
        <source>%@ behind the line.</source>
        <translation>%@ atrás da linha.</translation>
    </message>
    <message>
        <source>%@ mo</source>
        <translation>%@ meses</translation>
    </message>
    <message>
        <source>%@ now</source>
        <translation>%@ agora</translation>
    </message>
    <message>
        <source>%@ of %@ · %@</source>
        <translation>%@ de %@ · %@</translation>
    </message>
    <message>
        <source>%@ over</source>
        <translation>%@ acima</translation>
    </message>
    <message>
        <source>%@ pts</source>
        <translation>%@ pts</translation>
    </message>
    <message>
        <source>%@ short</source>
        <translation>faltam %@</translation>
    </message>
    <message>
        <source>%@ there</source>
        <translation>%@ do caminho</translation>
    </message>
    <message>
        <source>%@ · met</source>
        <translation>%@ · atingida</translation>
    </message>
    <message>
        <source>%@/mo</source>
        <translation>%@/mês</translation>
    </message>
    <message>
        <source>%@: all reached. Set the next one to keep the momentum.</source>
        <translation>%@: todas atingidas. Defina a próxima para manter o ritmo.</translation>
    </message>
    <message>
        <source>%@’s figure is %@; to reach %@ by %@ it has to grow about %@ every month.</source>
        <translation>O valor de %@ é %@; para chegar a %@ até %@ precisa crescer cerca de %@ por mês.</translation>
    </message>
    <message>
        <source>%ld behind</source>
        <translation>%ld atrasadas</translation>
    </message>
    <message>
        <source>%ld breached</source>
        <translation>%ld violadas</translation>
    </message>
    <message>
        <source>%ld healthy</source>
        <translation>%ld saudáveis</translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are overdue: %@ of %@ owed to you.</source>
        <translation>
            <numerusform>Uma fatura está em atraso: %2$@ de %3$@ que devem a você.</numerusform>
            <numerusform>%ld faturas estão em atraso: %@ de %@ que devem a você.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, %@</source>
        <translation>
            <numerusform>1 fatura, %2$@</numerusform>
            <numerusform>%ld faturas, %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld on pace</source>
        <translation>%ld no ritmo</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1 invoice, %@</source>
        <translation>1 fatura, %@</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>6-month average</source>
        <translation>Média de 6 meses</translation>
    </message>
    <message>
        <source>A line you don’t want to cross</source>
        <translation>Uma linha que você não quer cruzar</translation>
    </message>
    <message>
        <source>A target is a number to reach by a date, like %@ MRR by June. A guardrail is a line you don’t want to cross, like cash covering 6 months of costs. Kelvo checks both against your books every day.</source>
        <translation>Uma meta é um número a atingir até uma data, como %@ de receita recorrente mensal até junho. Um limite é uma linha que você não quer cruzar, como ter caixa para 6 meses de custos. O Kelvo verifica ambos nos seus livros todos os dias.</translation>
    </message>
    <message>
        <source>Above by</source>
        <translation>Acima em</translation>
    </message>
    <message>
        <source>Above the minimum: %@ against %@. Kelvo checks it every day.</source>
        <translation>Acima do mínimo: %@ contra %@. O Kelvo verifica todos os dias.</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation>Atingidas</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativas</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Actual vs required</source>
        <translation>Real vs necessário</translation>
    </message>
    <message>
        <source>Add a limit to save.</source>
        <translation>Adicione um limite para salvar.</translation>
    </message>
    <message>
        <source>Add an amount to save.</source>
        <translation>Adicione um valor para salvar.</translation>
    </message>
    <message>
        <source>Aging report</source>
        <translation>Análise de vencimentos</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>À frente</translation>
    </message>
    <message>
        <source>Ahead by %@.</source>
        <translation>À frente em %@.</translation>
    </message>
    <message>
        <source>Alerts on Overview</source>
        <translation>Alertas na Visão geral</translation>
    </message>
    <message>
        <source>All %ld met</source>
        <translation>Todas as %ld atingidas</translation>
    </message>
    <message>
        <source>Archive instead</source>
        <translation>Arquivar em vez disso</translation>
    </message>
    <message>
        <source>Archived “%@”</source>
        <translation>“%@” arquivada</translation>
    </message>
    <message>
        <source>Archived: not checked and no alerts until you restore it. Its history is kept.</source>
        <translation>Arquivada: sem verificação nem alertas até você restaurá-la. O histórico é mantido.</translation>
    </message>
    <message>
        <source>Ask AI why</source>
        <translation>Perguntar à IA por quê</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, after the deadline.</source>
        <translation>A %@ por mês chega a %@ em %@, depois do prazo.</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, on time.</source>
        <translation>A %@ por mês chega a %@ em %@, dentro do prazo.</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Pelo menos</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>No máximo</translation>
    </message>
    <message>
        <source>At this pace it won’t reach %@ by %@; it needs about %@ a month.</source>
        <translation>Neste ritmo não chegará a %@ até %@; precisa de cerca de %@ por mês.</translation>
    </message>
    <message>
        <source>Average days to pay</source>
        <translation>Média de dias para pagamento</translation>
    </message>
    <message>
        <source>Below by</source>
        <translation>Abaixo em</translation>
    </message>
    <message>
        <source>Below the minimum since %@.</source>
        <translation>Abaixo do mínimo desde %@.</translation>
    </message>
    <message>
        <source>Below the minimum.</source>
        <translation>Abaixo do mínimo.</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Cash flow report</source>
        <translation>Relatório de fluxo de caixa</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Verificado</translation>
    </message>
    <message>
        <source>Checked against your books · %@</source>
        <translation>Verificado nos seus livros · %@</translation>
    </message>
    <message>
        <source>Collecting %@ alone brings it back under %@.</source>
        <translation>Receber só %@ já o traz de volta abaixo de %@.</translation>
    </message>
    <message>
        <source>Couldn’t archive</source>
        <translation>Não foi possível arquivar</translation>
    </message>
    <message>
        <source>Create goal</source>
        <translation>Criar meta</translation>
    </message>
    <message>
        <source>Delete goal…</source>
        <translation>Excluir meta…</translation>
    </message>
    <message>
        <source>Due %@ · a payment term is late</source>
        <translation>Vence %@ · uma parcela está atrasada</translation>
    </message>
    <message>
        <source>Edit goal</source>
        <translation>Editar meta</translation>
    </message>
    <message>
        <source>Equity (book value)</source>
        <translation>Patrimônio líquido (valor contábil)</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Todos os meses</translation>
    </message>
    <message>
        <source>Every target is met</source>
        <translation>Todas as metas foram atingidas</translation>
    </message>
    <message>
        <source>Everything owed to you</source>
        <translation>Tudo o que devem a você</translation>
    </message>
    <message>
        <source>Expected today %@</source>
        <translation>Esperado hoje %@</translation>
    </message>
    <message>
        <source>Fill the bar from</source>
        <translation>Preencher a barra a partir de</translation>
    </message>
    <message>
        <source>From %@ you’re %@ there today. From today’s value the bar starts empty and counts only new growth.</source>
        <translation>A partir de %@ você está em %@ hoje. A partir do valor de hoje a barra começa vazia e conta só o novo crescimento.</translation>
    </message>
    <message>
        <source>From today’s value the bar starts empty and counts only new growth.</source>
        <translation>A partir do valor de hoje a barra começa vazia e conta só o novo crescimento.</translation>
    </message>
    <message>
        <source>Goals you archive show up here. Nothing is checked while they’re archived, and you can restore them.</source>
        <translation>As metas que você arquivar aparecem aqui. Nada é verificado enquanto estiverem arquivadas, e você pode restaurá-las.</translation>
    </message>
    <message>
        <source>Gross margin</source>
        <translation>Margem bruta</translation>
    </message>
    <message>
        <source>Guardrail</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Guardrail · archived</source>
        <translation>Limite · arquivado</translation>
    </message>
    <message>
        <source>Guardrail · you’re at %@</source>
        <translation>Limite · você está em %@</translation>
    </message>
    <message>
        <source>Guardrails</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>Folga</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>Hidden from Active and Overview · no alerts · history kept</source>
        <translation>Ocultas em Ativas e na Visão geral · sem alertas · histórico mantido</translation>
    </message>
    <message>
        <source>Holdings at their latest prices</source>
        <translation>Posições aos preços mais recentes</translation>
    </message>
    <message>
        <source>Investment income this year</source>
        <translation>Receita de investimentos este ano</translation>
    </message>
    <message>
        <source>Investments value</source>
        <translation>Valor dos investimentos</translation>
    </message>
    <message>
        <source>It leaves Goals and Overview. You can undo this from Activity, or archive it instead to keep it out of the way.</source>
        <translation>Ela sai de Metas e da Visão geral. Você pode desfazer em Atividade, ou arquivá-la para tirá-la do caminho.</translation>
    </message>
    <message>
        <source>Kelvo checks it against your books every day.</source>
        <translation>O Kelvo verifica nos seus livros todos os dias.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Limit %@</source>
        <translation>Limite %@</translation>
    </message>
    <message>
        <source>Look at my goal “%@” (%@: %@ now, %@ %@). Why is it %@, and what in my books would move it most?</source>
        <translation>Veja minha meta “%@” (%@: %@ agora, %@ %@). Por que está %@, e o que nos meus livros mais a moveria?</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Met on</source>
        <translation>Atingida em</translation>
    </message>
    <message>
        <source>Met targets stay here until you archive them</source>
        <translation>Metas atingidas ficam aqui até você arquivá-las</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Minimum %@</source>
        <translation>Mínimo %@</translation>
    </message>
    <message>
        <source>Monthly recurring revenue</source>
        <translation>Receita recorrente mensal</translation>
    </message>
    <message>
        <source>Months of costs covered by cash</source>
        <translation>Meses de custos cobertos pelo caixa</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Tendência</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Necessário</translation>
    </message>
    <message>
        <source>Net cash flow (3-month average)</source>
        <translation>Fluxo de caixa líquido (média de 3 meses)</translation>
    </message>
    <message>
        <source>Net cash flow, 3-month average</source>
        <translation>Fluxo de caixa líquido, média de 3 meses</translation>
    </message>
    <message>
        <source>Net income this month</source>
        <translation>Lucro líquido este mês</translation>
    </message>
    <message>
        <source>New goal</source>
        <translation>Nova meta</translation>
    </message>
    <message>
        <source>New guardrail</source>
        <translation>Novo limite</translation>
    </message>
    <message>
        <source>New target</source>
        <translation>Nova meta numérica</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>Próxima meta</translation>
    </message>
    <message>
        <source>Next: %@</source>
        <translation>Próximo: %@</translation>
    </message>
    <message>
        <source>No trend yet</source>
        <translation>Ainda sem tendência</translation>
    </message>
    <message>
        <source>Not by %@</source>
        <translation>Não até %@</translation>
    </message>
    <message>
        <source>Not checked while archived</source>
        <translation>Não verificada enquanto arquivada</translation>
    </message>
    <message>
        <source>Now %@</source>
        <translation>Agora %@</translation>
    </message>
    <message>
        <source>One invoice is overdue: %@ of %@ owed to you.</source>
        <translation>Uma fatura está em atraso: %@ de %@ que devem a você.</translation>
    </message>
    <message>
        <source>Operating costs</source>
        <translation>Despesas operacionais</translation>
    </message>
    <message>
        <source>Or start from your books</source>
        <translation>Ou comece pelos seus livros</translation>
    </message>
    <message>
        <source>Over by</source>
        <translation>Excedido em</translation>
    </message>
    <message>
        <source>Over the limit</source>
        <translation>Acima do limite</translation>
    </message>
    <message>
        <source>Over the limit since %@.</source>
        <translation>Acima do limite desde %@.</translation>
    </message>
    <message>
        <source>Over the limit.</source>
        <translation>Acima do limite.</translation>
    </message>
    <message>
        <source>Overdue share of receivables</source>
        <translation>Parcela em atraso dos recebíveis</translation>
    </message>
    <message>
        <source>Pick an account to save.</source>
        <translation>Escolha uma conta para salvar.</translation>
    </message>
    <message>
        <source>Projected</source>
        <translation>Projetado</translation>
    </message>
    <message>
        <source>Reach a number by a date</source>
        <translation>Atingir um número até uma data</translation>
    </message>
    <message>
        <source>Reached on %@. It has stayed there since.</source>
        <translation>Atingida em %@. Continua lá desde então.</translation>
    </message>
    <message>
        <source>Reached, and it has held for two years or more.</source>
        <translation>Atingida e mantida há dois anos ou mais.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Necessário</translation>
    </message>
    <message>
        <source>Restored “%@”</source>
        <translation>“%@” restaurada</translation>
    </message>
    <message>
        <source>Revenue this month</source>
        <translation>Receita este mês</translation>
    </message>
    <message>
        <source>Revenue transactions</source>
        <translation>Transações de receita</translation>
    </message>
    <message>
        <source>See achieved</source>
        <translation>Ver atingidas</translation>
    </message>
    <message numerus="yes">
        <source>Send %ld reminders</source>
        <translation>
            <numerusform>Enviar %ld lembrete</numerusform>
            <numerusform>Enviar %ld lembretes</numerusform>
        </translation>
    </message>
    <message>
        <source>Send a reminder</source>
        <translation>Enviar um lembrete</translation>
    </message>
    <message>
        <source>Set the next target</source>
        <translation>Definir a próxima meta</translation>
    </message>
    <message>
        <source>Should be</source>
        <translation>Deve ser</translation>
    </message>
    <message>
        <source>Should stay</source>
        <translation>Deve ficar</translation>
    </message>
    <message>
        <source>Spending on one account…</source>
        <translation>Gastos em uma conta…</translation>
    </message>
    <message>
        <source>Spending this month</source>
        <translation>Gastos este mês</translation>
    </message>
    <message>
        <source>Starts %@</source>
        <translation>Começa %@</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Target %@</source>
        <translation>Meta %@</translation>
    </message>
    <message>
        <source>Target · archived</source>
        <translation>Meta · arquivada</translation>
    </message>
    <message>
        <source>Target · you’re at %@</source>
        <translation>Meta · você está em %@</translation>
    </message>
    <message>
        <source>Targets you reach show up here, with the day they were met.</source>
        <translation>As metas que você atingir aparecem aqui, com o dia em que foram atingidas.</translation>
    </message>
    <message>
        <source>Today’s %@</source>
        <translation>Valor de hoje, %@</translation>
    </message>
    <message>
        <source>Took</source>
        <translation>Levou</translation>
    </message>
    <message>
        <source>Try a change in Planner</source>
        <translation>Testar uma mudança no Planejador</translation>
    </message>
    <message>
        <source>Try changes in Planner</source>
        <translation>Testar mudanças no Planejador</translation>
    </message>
    <message>
        <source>Unrealized gain on investments</source>
        <translation>Ganho/perda não realizado em investimentos</translation>
    </message>
    <message>
        <source>What moves it</source>
        <translation>O que a move</translation>
    </message>
    <message>
        <source>What moves it · %@</source>
        <translation>O que a move · %@</translation>
    </message>
    <message>
        <source>What’s overdue</source>
        <translation>O que está em atraso</translation>
    </message>
    <message>
        <source>Where it is</source>
        <translation>Onde está</translation>
    </message>
    <message>
        <source>Within the limit: %@ against %@. Kelvo checks it every day.</source>
        <translation>Dentro do limite: %@ contra %@. O Kelvo verifica todos os dias.</translation>
    </message>
    <message>
        <source>Written for you · type to rename</source>
        <translation>Escrito para você · digite para renomear</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>a limit of %@</source>
        <translation>um limite de %@</translation>
    </message>
    <message>
        <source>a minimum of %@</source>
        <translation>um mínimo de %@</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>pelo menos</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>no máximo</translation>
    </message>
    <message>
        <source>e.g. %@ MRR by June</source>
        <translation>ex.: %@ de receita recorrente mensal até junho</translation>
    </message>
    <message>
        <source>expected %@</source>
        <translation>esperado %@</translation>
    </message>
    <message>
        <source>limit %@</source>
        <translation>limite %@</translation>
    </message>
    <message>
        <source>met %@</source>
        <translation>atingida em %@</translation>
    </message>
    <message>
        <source>minimum %@</source>
        <translation>mínimo %@</translation>
    </message>
    <message>
        <source>needs %@/mo</source>
        <translation>precisa de %@/mês</translation>
    </message>
    <message>
        <source>of %@ by %@</source>
        <translation>de %@ até %@</translation>
    </message>
    <message>
        <source>this month</source>
        <translation>este mês</translation>
    </message>
    <message>
        <source> / mo</source>
        <translation> / mês</translation>
    </message>
    <message>
        <source>%@ copy</source>
        <translation>%@ cópia</translation>
    </message>
    <message>
        <source>%@ ends</source>
        <translation>%@ termina</translation>
    </message>
    <message>
        <source>%@ if on</source>
        <translation>%@ se ativado</translation>
    </message>
    <message>
        <source>%@ in 12 mo</source>
        <translation>%@ em 12 meses</translation>
    </message>
    <message>
        <source>%@ in 6 mo</source>
        <translation>%@ em 6 meses</translation>
    </message>
    <message>
        <source>%@ → ongoing</source>
        <translation>%@ → contínuo</translation>
    </message>
    <message>
        <source>%@, month closed</source>
        <translation>%@, mês fechado</translation>
    </message>
    <message>
        <source>%@, today</source>
        <translation>%@, hoje</translation>
    </message>
    <message numerus="yes">
        <source>%ld budgets · %@ a month</source>
        <translation>
            <numerusform>%ld orçamento · %@ por mês</numerusform>
            <numerusform>%ld orçamentos · %@ por mês</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld empty lines hidden · Show</source>
        <translation>
            <numerusform>%ld linha vazia oculta · Mostrar</numerusform>
            <numerusform>%ld linhas vazias ocultas · Mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months dip, by up to %@</source>
        <translation>
            <numerusform>%ld mês cai, até %@</numerusform>
            <numerusform>%ld meses caem, até %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@</source>
        <translation>
            <numerusform>Mais %ld conta de despesa sem limite: %@</numerusform>
            <numerusform>Mais %ld contas de despesa sem limite: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@ and %ld more</source>
        <translation>
            <numerusform>Mais %ld conta de despesa sem limite: %@ e mais %ld</numerusform>
            <numerusform>Mais %ld contas de despesa sem limite: %@ e mais %ld</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld changes on</source>
        <translation>%ld de %ld alterações ativas</translation>
    </message>
    <message>
        <source>%ld of %ld on</source>
        <translation>%ld de %ld ativas</translation>
    </message>
    <message numerus="yes">
        <source>%ld rates</source>
        <translation>
            <numerusform>%ld taxa</numerusform>
            <numerusform>%ld taxas</numerusform>
        </translation>
    </message>
    <message>
        <source>12-month view</source>
        <translation>Visão de 12 meses</translation>
    </message>
    <message>
        <source>A client leaves</source>
        <translation>Um cliente sai</translation>
    </message>
    <message>
        <source>A monthly cost from a start month, plus a one-time setup cost.</source>
        <translation>Um custo mensal a partir de um mês de início, mais um custo único de preparação.</translation>
    </message>
    <message>
        <source>A scenario is your forecast plus the changes you pick: a hire, a client leaving, a price rise. Your books never change.</source>
        <translation>Um cenário é a sua previsão mais as alterações que escolher: uma contratação, um cliente que sai, um aumento de preços. Seus livros nunca mudam.</translation>
    </message>
    <message>
        <source>Add change</source>
        <translation>Adicionar alteração</translation>
    </message>
    <message>
        <source>Adds %@ a month by %@.</source>
        <translation>Acrescenta %@ por mês até %@.</translation>
    </message>
    <message>
        <source>Always on the chart while open</source>
        <translation>Sempre no gráfico enquanto está aberto</translation>
    </message>
    <message>
        <source>Ask AI for a scenario</source>
        <translation>Pedir um cenário à IA</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Média de</translation>
    </message>
    <message>
        <source>Bars turn orange at 80%% and red past the limit. Overview’s Needs attention shows both. Amounts in %@ at each day’s rate.</source>
        <translation>As barras ficam laranja aos 80%% e vermelhas após o limite. “Precisa de atenção” da Visão geral mostra ambos. Valores em %@ à taxa de cada dia.</translation>
    </message>
    <message>
        <source>Bills due</source>
        <translation>Faturas de fornecedores a vencer</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Orçamentos</translation>
    </message>
    <message>
        <source>Build a planner scenario for this, with its changes: %@</source>
        <translation>Crie um cenário do Planejador para isto, com as alterações: %@</translation>
    </message>
    <message>
        <source>Build me a planner scenario: ask me what I’m considering, then add it with its changes.</source>
        <translation>Crie um cenário do Planejador para mim: pergunte o que estou considerando e depois adicione-o com as alterações.</translation>
    </message>
    <message>
        <source>Built from</source>
        <translation>Baseado em</translation>
    </message>
    <message>
        <source>Cash dips to %@ in %@.</source>
        <translation>O caixa desce para %@ em %@.</translation>
    </message>
    <message>
        <source>Cash ends where the forecast does.</source>
        <translation>O caixa termina onde a previsão termina.</translation>
    </message>
    <message>
        <source>Cash stays above today’s balance the whole time.</source>
        <translation>O caixa fica acima do saldo de hoje o tempo todo.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Alterações</translation>
    </message>
    <message>
        <source>Click a dot to show that scenario on the chart. Up to 3.</source>
        <translation>Clique em um ponto para mostrar esse cenário no gráfico. Até 3.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Compare · %ld</source>
        <translation>Comparar · %ld</translation>
    </message>
    <message>
        <source>Cost change</source>
        <translation>Alteração de custos</translation>
    </message>
    <message>
        <source>Costs %@ a month more by %@.</source>
        <translation>Custa mais %@ por mês até %@.</translation>
    </message>
    <message>
        <source>Couldn’t add</source>
        <translation>Não foi possível adicionar</translation>
    </message>
    <message>
        <source>Couldn’t create budgets</source>
        <translation>Não foi possível criar os orçamentos</translation>
    </message>
    <message>
        <source>Couldn’t rename</source>
        <translation>Não foi possível renomear</translation>
    </message>
    <message>
        <source>Count this change</source>
        <translation>Contar esta alteração</translation>
    </message>
    <message>
        <source>Covers money that isn’t recurring or due: Other spending and Other money in.</source>
        <translation>Abrange o dinheiro que não é recorrente nem a vencer: Outras despesas e Outras entradas.</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld budgets</source>
        <translation>
            <numerusform>Criar %ld orçamento</numerusform>
            <numerusform>Criar %ld orçamentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Create 1 budget</source>
        <translation>Criar 1 orçamento</translation>
    </message>
    <message>
        <source>Delete the scenario “%@”?</source>
        <translation>Excluir o cenário “%@”?</translation>
    </message>
    <message>
        <source>Due dates</source>
        <translation>Vencimentos</translation>
    </message>
    <message>
        <source>Each month</source>
        <translation>Cada mês</translation>
    </message>
    <message>
        <source>Each one in its own currency, at the latest rate.</source>
        <translation>Cada um na sua moeda, à taxa mais recente.</translation>
    </message>
    <message>
        <source>Edit limit</source>
        <translation>Editar limite</translation>
    </message>
    <message>
        <source>Ending cash</source>
        <translation>Caixa final</translation>
    </message>
    <message>
        <source>Ending cash by month</source>
        <translation>Caixa final por mês</translation>
    </message>
    <message>
        <source>Everything else, averaged over</source>
        <translation>Todo o resto, em média ao longo de</translation>
    </message>
    <message>
        <source>Everything is in %@.</source>
        <translation>Tudo está em %@.</translation>
    </message>
    <message>
        <source>Expense account</source>
        <translation>Conta de despesa</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Previsão</translation>
    </message>
    <message>
        <source>Forecast %@</source>
        <translation>Previsão %@</translation>
    </message>
    <message>
        <source>Grow all income by a percentage from a month on.</source>
        <translation>Aumenta todas as receitas em uma porcentagem a partir de um mês.</translation>
    </message>
    <message>
        <source>Half of it</source>
        <translation>Metade</translation>
    </message>
    <message>
        <source>Hide empty lines</source>
        <translation>Ocultar linhas vazias</translation>
    </message>
    <message>
        <source>Hide from the chart</source>
        <translation>Retirar do gráfico</translation>
    </message>
    <message>
        <source>Hire someone</source>
        <translation>Contratar alguém</translation>
    </message>
    <message>
        <source>How much of what’s overdue to expect next month.</source>
        <translation>Quanto do que está em atraso esperar no próximo mês.</translation>
    </message>
    <message>
        <source>Interest due</source>
        <translation>Juros a receber</translation>
    </message>
    <message>
        <source>Invoices due</source>
        <translation>Faturas a receber</translation>
    </message>
    <message>
        <source>Laptop and setup</source>
        <translation>Notebook e configuração</translation>
    </message>
    <message>
        <source>Last 6 months</source>
        <translation>Últimos 6 meses</translation>
    </message>
    <message>
        <source>Last month’s accuracy</source>
        <translation>Precisão do mês passado</translation>
    </message>
    <message>
        <source>Leave this change out</source>
        <translation>Deixar esta alteração de fora</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Razão</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Left unused</source>
        <translation>Por usar</translation>
    </message>
    <message>
        <source>Lowest cash</source>
        <translation>Caixa mínimo</translation>
    </message>
    <message>
        <source>Maturities</source>
        <translation>Vencimentos de investimentos</translation>
    </message>
    <message>
        <source>Months losing cash</source>
        <translation>Meses a perder caixa</translation>
    </message>
    <message>
        <source>Near the limit · 80%+</source>
        <translation>Perto do limite · 80%+</translation>
    </message>
    <message>
        <source>Needs a month</source>
        <translation>Precisa de um mês</translation>
    </message>
    <message>
        <source>Net cash flow</source>
        <translation>Fluxo de caixa líquido</translation>
    </message>
    <message numerus="yes">
        <source>Net cash flow · %ld mo</source>
        <translation>
            <numerusform>Fluxo de caixa líquido · %ld mês</numerusform>
            <numerusform>Fluxo de caixa líquido · %ld meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Net cash flow · average</source>
        <translation>Fluxo de caixa líquido · média</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>Novo orçamento</translation>
    </message>
    <message>
        <source>New expense</source>
        <translation>Nova despesa</translation>
    </message>
    <message>
        <source>New hire</source>
        <translation>Nova contratação</translation>
    </message>
    <message>
        <source>New income</source>
        <translation>Nova receita</translation>
    </message>
    <message>
        <source>New scenario</source>
        <translation>Novo cenário</translation>
    </message>
    <message>
        <source>No changes are on, so this is the forecast as it is.</source>
        <translation>Nenhuma alteração está ativa, por isso esta é a previsão tal como está.</translation>
    </message>
    <message>
        <source>No changes yet. Add a hire, a client leaving or a price rise and see what it does to cash.</source>
        <translation>Ainda sem alterações. Adicione uma contratação, um cliente que sai ou um aumento de preços e veja o efeito no caixa.</translation>
    </message>
    <message>
        <source>No month loses cash</source>
        <translation>Nenhum mês perde caixa</translation>
    </message>
    <message>
        <source>No scenarios yet.</source>
        <translation>Ainda sem cenários.</translation>
    </message>
    <message>
        <source>None of it</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Nothing booked here in %@.</source>
        <translation>Nada registrado aqui em %@.</translation>
    </message>
    <message>
        <source>Of the limit</source>
        <translation>Do limite</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Um de cada vez</translation>
    </message>
    <message>
        <source>One-time · money in</source>
        <translation>Única · entrada</translation>
    </message>
    <message>
        <source>One-time · money out</source>
        <translation>Única · saída</translation>
    </message>
    <message>
        <source>Open Recurring</source>
        <translation>Abrir Recorrentes</translation>
    </message>
    <message>
        <source>Open Scenarios</source>
        <translation>Abrir Cenários</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates</source>
        <translation>Faturas e faturas de fornecedores em aberto nas suas datas de vencimento</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Operacionais</translation>
    </message>
    <message>
        <source>Other currencies, at the latest rate</source>
        <translation>Outras moedas, à taxa mais recente</translation>
    </message>
    <message>
        <source>Other money in</source>
        <translation>Outras entradas</translation>
    </message>
    <message>
        <source>Other spending</source>
        <translation>Outras despesas</translation>
    </message>
    <message>
        <source>Over in %ld of 6 months</source>
        <translation>Acima em %ld de 6 meses</translation>
    </message>
    <message>
        <source>Overview stops warning about this account. You can undo this from Activity.</source>
        <translation>A Visão geral deixa de avisar sobre esta conta. Você pode desfazer isso em Atividade.</translation>
    </message>
    <message>
        <source>Prices up 10%</source>
        <translation>Preços +10%</translation>
    </message>
    <message>
        <source>Projected cash</source>
        <translation>Caixa previsto</translation>
    </message>
    <message>
        <source>Raise prices</source>
        <translation>Aumentar preços</translation>
    </message>
    <message>
        <source>Raise prices 10%</source>
        <translation>Aumentar preços 10%</translation>
    </message>
    <message>
        <source>Read-only. Try changes in</source>
        <translation>Somente leitura. Tente alterações em</translation>
    </message>
    <message>
        <source>Recurring income</source>
        <translation>Receitas recorrentes</translation>
    </message>
    <message>
        <source>Recurring items, on their dates</source>
        <translation>Itens recorrentes, nas suas datas</translation>
    </message>
    <message>
        <source>Remove this budget?</source>
        <translation>Remover este orçamento?</translation>
    </message>
    <message>
        <source>Revenue growth · all income</source>
        <translation>Crescimento da receita · todas as receitas</translation>
    </message>
    <message>
        <source>Scenario %ld</source>
        <translation>Cenário %ld</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Cenários</translation>
    </message>
    <message>
        <source>Set a limit</source>
        <translation>Definir um limite</translation>
    </message>
    <message>
        <source>Set monthly limits from what you usually spend</source>
        <translation>Defina limites mensais a partir do que costuma gastar</translation>
    </message>
    <message>
        <source>Show on the chart</source>
        <translation>Mostrar no gráfico</translation>
    </message>
    <message>
        <source>Spending limit</source>
        <translation>Limite de despesa</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Start blank</source>
        <translation>Começar em branco</translation>
    </message>
    <message>
        <source>Start with 1 change</source>
        <translation>Começar com 1 alteração</translation>
    </message>
    <message>
        <source>Start with 2 changes</source>
        <translation>Começar com 2 alterações</translation>
    </message>
    <message>
        <source>Stop a recurring income item from the month you choose.</source>
        <translation>Pare uma receita recorrente a partir do mês que escolher.</translation>
    </message>
    <message>
        <source>Stops</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Suggested limit</source>
        <translation>Limite sugerido</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>The forecast is read-only. Try changes in Scenarios.</source>
        <translation>A previsão é Somente leitura. Tente alterações em Cenários.</translation>
    </message>
    <message>
        <source>Today · %@</source>
        <translation>Hoje · %@</translation>
    </message>
    <message>
        <source>Try a what-if before you decide</source>
        <translation>Tente um “e se” antes de decidir</translation>
    </message>
    <message>
        <source>Up to 3 scenarios, each in its own colour.</source>
        <translation>Até 3 cenários, cada um na sua cor.</translation>
    </message>
    <message>
        <source>Updated %@</source>
        <translation>Atualizado %@</translation>
    </message>
    <message>
        <source>Warn on Overview at 80% and 100%</source>
        <translation>Avisar na Visão geral aos 80% e 100%</translation>
    </message>
    <message>
        <source>We looked at the last 3 months of each expense account and rounded up. Pick the ones to watch; Overview warns you at 80% and 100%.</source>
        <translation>Analisamos os últimos 3 meses de cada conta de despesa e arredondamos para cima. Escolha as que você quer acompanhar; a Visão geral avisa você aos 80% e 100%.</translation>
    </message>
    <message>
        <source>With %@</source>
        <translation>Com %@</translation>
    </message>
    <message>
        <source>actual, then forecast</source>
        <translation>real, depois previsão</translation>
    </message>
    <message>
        <source>all costs</source>
        <translation>todos os custos</translation>
    </message>
    <message>
        <source>avg %@</source>
        <translation>média %@</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>mil milhões</translation>
    </message>
    <message>
        <source>forecast %@</source>
        <translation>previsão %@</translation>
    </message>
    <message>
        <source>forecast %ld</source>
        <translation>previsão %ld</translation>
    </message>
    <message>
        <source>forecast vs actual</source>
        <translation>previsão vs real</translation>
    </message>
    <message>
        <source>from %@ today</source>
        <translation>a partir de %@ hoje</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>milhões</translation>
    </message>
    <message>
        <source>month closed</source>
        <translation>mês fechado</translation>
    </message>
    <message>
        <source>nothing spent</source>
        <translation>nada gasto</translation>
    </message>
    <message>
        <source>nothing spent %@–%@</source>
        <translation>nada gasto %@–%@</translation>
    </message>
    <message>
        <source>of %@ limit</source>
        <translation>de um limite de %@</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desativada</translation>
    </message>
    <message>
        <source>on chart</source>
        <translation>no gráfico</translation>
    </message>
    <message>
        <source>once</source>
        <translation>uma vez</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>por mês</translation>
    </message>
    <message>
        <source>same</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>milhares</translation>
    </message>
    <message>
        <source>under their limit</source>
        <translation>abaixo do limite</translation>
    </message>
    <message>
        <source>vs forecast</source>
        <translation>vs previsão</translation>
    </message>
    <message>
        <source>“What if Acme leaves in April and we hire one designer?”</source>
        <translation>“E se a Acme sair em abril e contratarmos um designer?”</translation>
    </message>
    <message>
        <source>Change costs by %</source>
        <translation>Alterar custos em %</translation>
    </message>
    <message>
        <source>Change income by %</source>
        <translation>Alterar receitas em %</translation>
    </message>
    <message>
        <source>Lose a recurring item</source>
        <translation>Perder um item recorrente</translation>
    </message>
    <message>
        <source>New monthly expense</source>
        <translation>Nova despesa mensal</translation>
    </message>
    <message>
        <source>New monthly income</source>
        <translation>Nova receita mensal</translation>
    </message>
    <message>
        <source>One-time item</source>
        <translation>Item único</translation>
    </message>
    <message>
        <source>%@ with this limit</source>
        <translation>%@ com este limite</translation>
    </message>
    <message>
        <source>3-mo avg %@</source>
        <translation>média 3 meses %@</translation>
    </message>
    <message>
        <source>A monthly limit for one expense account.</source>
        <translation>Um limite mensal para uma conta de despesa.</translation>
    </message>
    <message>
        <source>Add limit</source>
        <translation>Adicionar limite</translation>
    </message>
    <message>
        <source>New limit</source>
        <translation>Novo limite</translation>
    </message>
    <message>
        <source>Save limit</source>
        <translation>Salvar limite</translation>
    </message>
    <message>
        <source>Spending in other currencies counts at that day’s rate.</source>
        <translation>As despesas em outras moedas contam à taxa desse dia.</translation>
    </message>
    <message>
        <source>near</source>
        <translation>perto</translation>
    </message>
    <message>
        <source>over</source>
        <translation>acima</translation>
    </message>
    <message>
        <source>2 wk</source>
        <translation>2 sem</translation>
    </message>
    <message>
        <source>A client or retainer ends</source>
        <translation>Termina um cliente ou avença</translation>
    </message>
    <message>
        <source>A recurring item stops</source>
        <translation>Um item recorrente para</translation>
    </message>
    <message>
        <source>A single payment in</source>
        <translation>Um único recebimento</translation>
    </message>
    <message>
        <source>A single payment out</source>
        <translation>Um único pagamento</translation>
    </message>
    <message>
        <source>Add a change</source>
        <translation>Adicionar uma alteração</translation>
    </message>
    <message>
        <source>All costs</source>
        <translation>Todos os custos</translation>
    </message>
    <message>
        <source>Amount each month</source>
        <translation>Valor por mês</translation>
    </message>
    <message>
        <source>Applies to recurring costs and the recent average.</source>
        <translation>Aplica-se aos custos recorrentes e à média recente.</translation>
    </message>
    <message>
        <source>Applies to recurring income and the recent average.</source>
        <translation>Aplica-se às receitas recorrentes e à média recente.</translation>
    </message>
    <message>
        <source>Applies to that account’s recurring costs.</source>
        <translation>Aplica-se aos custos recorrentes dessa conta.</translation>
    </message>
    <message>
        <source>Cancel a subscription</source>
        <translation>Cancelar uma subscrição</translation>
    </message>
    <message>
        <source>Cash by %@</source>
        <translation>Caixa até %@</translation>
    </message>
    <message>
        <source>Change by %</source>
        <translation>Alterar em %</translation>
    </message>
    <message>
        <source>Costs %@ from %@</source>
        <translation>Custos %@ a partir de %@</translation>
    </message>
    <message>
        <source>Edit change</source>
        <translation>Editar alteração</translation>
    </message>
    <message>
        <source>Grow or shrink all income</source>
        <translation>Aumentar ou reduzir todas as receitas</translation>
    </message>
    <message>
        <source>Income %@ from %@</source>
        <translation>Receitas %@ a partir de %@</translation>
    </message>
    <message>
        <source>Monthly amount</source>
        <translation>Valor mensal</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nome (opcional)</translation>
    </message>
    <message>
        <source>New cost each month</source>
        <translation>Novo custo por mês</translation>
    </message>
    <message>
        <source>New cost from %@</source>
        <translation>Novo custo a partir de %@</translation>
    </message>
    <message>
        <source>New income each month</source>
        <translation>Nova receita por mês</translation>
    </message>
    <message>
        <source>New income from %@</source>
        <translation>Nova receita a partir de %@</translation>
    </message>
    <message>
        <source>No %@ rate yet. Add one in Settings.</source>
        <translation>Ainda sem taxa de %@. Adicione uma nos Ajustes.</translation>
    </message>
    <message>
        <source>No recurring costs yet.</source>
        <translation>Ainda sem custos recorrentes.</translation>
    </message>
    <message>
        <source>No recurring income yet.</source>
        <translation>Ainda sem receitas recorrentes.</translation>
    </message>
    <message>
        <source>Not on one account</source>
        <translation>Não em uma conta</translation>
    </message>
    <message>
        <source>Occurrences from this month on are removed.</source>
        <translation>As ocorrências a partir deste mês são removidas.</translation>
    </message>
    <message>
        <source>One-time</source>
        <translation>Única</translation>
    </message>
    <message>
        <source>One-time cost in %@</source>
        <translation>Custo único em %@</translation>
    </message>
    <message>
        <source>One-time income in %@</source>
        <translation>Receita única em %@</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>Part of “%@”. Your books don’t change.</source>
        <translation>Parte de “%@”. Seus livros não mudam.</translation>
    </message>
    <message>
        <source>Raise or cut costs</source>
        <translation>Aumentar ou cortar custos</translation>
    </message>
    <message>
        <source>Stop a recurring item</source>
        <translation>Parar um item recorrente</translation>
    </message>
    <message>
        <source>Stops from</source>
        <translation>Para a partir de</translation>
    </message>
    <message>
        <source>The scenario’s forecast changes. You can undo this from Activity.</source>
        <translation>A previsão do cenário muda. Você pode desfazer isso em Atividade.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Which costs</source>
        <translation>Que custos</translation>
    </message>
    <message>
        <source>Which item stops</source>
        <translation>Que item para</translation>
    </message>
    <message>
        <source>qtr</source>
        <translation>trim.</translation>
    </message>
    <message>
        <source>wk</source>
        <translation>sem</translation>
    </message>
    <message>
        <source>yr</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>≈ %@ at today’s rate</source>
        <translation>≈ %@ à taxa de hoje</translation>
    </message>
    <message>
        <source>Show every budget</source>
        <translation>Mostrar todos os orçamentos</translation>
    </message>
    <message>
        <source>Show only these</source>
        <translation>Mostrar só estes</translation>
    </message>
    <message>
        <source>%@ isn’t closed yet.</source>
        <translation>%@ ainda não está fechado.</translation>
    </message>
    <message>
        <source>%@ · from Business profile</source>
        <translation>%@ · do perfil da empresa</translation>
    </message>
    <message>
        <source>AI analysis</source>
        <translation>Análise por IA</translation>
    </message>
    <message>
        <source>AI commentary</source>
        <translation>Comentário da IA</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are left out.</source>
        <translation>Contas sem movimento no período são omitidas.</translation>
    </message>
    <message>
        <source>Adds the Change and % columns</source>
        <translation>Adiciona as colunas Variação e %</translation>
    </message>
    <message>
        <source>Adds the Change column</source>
        <translation>Adiciona a coluna Variação</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>Pelo menos 6 caracteres</translation>
    </message>
    <message>
        <source>Books are closed through %@; figures after that date can still change.</source>
        <translation>Os livros estão fechados até %@; os valores posteriores ainda podem mudar.</translation>
    </message>
    <message>
        <source>Branded, ready to share</source>
        <translation>Com sua marca, pronto para compartilhar</translation>
    </message>
    <message numerus="yes">
        <source>CSV · %ld rows</source>
        <translation>
            <numerusform>CSV · %ld linha</numerusform>
            <numerusform>CSV · %ld linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV · every account shown</source>
        <translation>CSV · cada conta exibida</translation>
    </message>
    <message>
        <source>Comma-separated text</source>
        <translation>Texto separado por vírgulas</translation>
    </message>
    <message>
        <source>Comparison with %@</source>
        <translation>Comparação com %@</translation>
    </message>
    <message>
        <source>Every line, as on screen</source>
        <translation>Cada linha, como na tela</translation>
    </message>
    <message>
        <source>Every taxed line</source>
        <translation>Cada linha tributada</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>Exportar %@</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Fiscal years %@ – %@</source>
        <translation>Exercícios %@ – %@</translation>
    </message>
    <message>
        <source>For spreadsheets and your accountant</source>
        <translation>Para planilhas e seu contador</translation>
    </message>
    <message>
        <source>For the %@ months ended %@</source>
        <translation>Para os %@ meses encerrados em %@</translation>
    </message>
    <message>
        <source>For the month ended %@</source>
        <translation>Para o mês encerrado em %@</translation>
    </message>
    <message>
        <source>For the period from %@ to %@</source>
        <translation>Para o período de %@ a %@</translation>
    </message>
    <message>
        <source>For the quarter ended %@</source>
        <translation>Para o trimestre encerrado em %@</translation>
    </message>
    <message>
        <source>For the year ended %@</source>
        <translation>Para o exercício encerrado em %@</translation>
    </message>
    <message>
        <source>Landscape [paper]</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Logo and company details</source>
        <translation>Logotipo e dados da empresa</translation>
    </message>
    <message>
        <source>Matches the figures</source>
        <translation>Confere com os valores</translation>
    </message>
    <message>
        <source>Not audited.</source>
        <translation>Não auditado.</translation>
    </message>
    <message>
        <source>One PDF with a cover, the statements and their checks, for your accountant, investors or bank.</source>
        <translation>Um PDF com capa, os demonstrativos e suas verificações, para seu contador, investidores ou banco.</translation>
    </message>
    <message>
        <source>Open · figures can change</source>
        <translation>Aberto · os valores podem mudar</translation>
    </message>
    <message>
        <source>Page %@ of %@</source>
        <translation>Página %@ de %@</translation>
    </message>
    <message>
        <source>Portrait [paper]</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Prepared from %@’s books in Kelvo.</source>
        <translation>Preparado a partir dos livros de %@ no Kelvo.</translation>
    </message>
    <message>
        <source>Quotes %@</source>
        <translation>Cita %@</translation>
    </message>
    <message>
        <source>The PDF is marked “Open · figures can change”.</source>
        <translation>O PDF é marcado como “Aberto · os valores podem mudar”.</translation>
    </message>
    <message>
        <source>The return on your letterhead</source>
        <translation>A declaração com seu timbre</translation>
    </message>
    <message>
        <source>The same figures and cards you see on the page, for %@.</source>
        <translation>Os mesmos valores e cartões que você vê na página, para %@.</translation>
    </message>
    <message>
        <source>These lines can still change.</source>
        <translation>Estas linhas ainda podem mudar.</translation>
    </message>
    <message>
        <source>This export isn’t available in this version yet.</source>
        <translation>Esta exportação ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Written with AI on %@</source>
        <translation>Escrito com IA em %@</translation>
    </message>
    <message>
        <source>Written with AI on %@ · reviewed by %@</source>
        <translation>Escrito com IA em %@ · revisado por %@</translation>
    </message>
    <message>
        <source>Your letterhead, landscape</source>
        <translation>Seu timbre, em paisagem</translation>
    </message>
    <message>
        <source>Your letterhead, portrait</source>
        <translation>Seu timbre, em retrato</translation>
    </message>
    <message>
        <source>generated %@ with Kelvo</source>
        <translation>gerado em %@ com o Kelvo</translation>
    </message>
    <message>
        <source>hidden in the panel</source>
        <translation>oculto no painel</translation>
    </message>
    <message>
        <source>tax return</source>
        <translation>declaração de impostos</translation>
    </message>
    <message>
        <source>— %@ is before these books start (%@).</source>
        <translation>— %@ é anterior ao início destes livros (%@).</translation>
    </message>
    <message>
        <source>%@ against %@</source>
        <translation>%@ em relação a %@</translation>
    </message>
    <message>
        <source>%@ at a glance</source>
        <translation>%@ em resumo</translation>
    </message>
    <message>
        <source>%@ figures may still change.</source>
        <translation>Os valores de %@ ainda podem mudar.</translation>
    </message>
    <message>
        <source>%@ of %@ passed</source>
        <translation>%@ de %@ aprovadas</translation>
    </message>
    <message>
        <source>%@ of 3 statements have one · the others go without</source>
        <translation>%@ de 3 demonstrativos têm um · os outros vão sem</translation>
    </message>
    <message>
        <source>%@ of income</source>
        <translation>%@ da receita</translation>
    </message>
    <message>
        <source>Analytics summary</source>
        <translation>Resumo das análises</translation>
    </message>
    <message>
        <source>Books are closed through %@, so every figure in this pack is final.</source>
        <translation>Os livros estão fechados até %@, então todos os valores deste pacote são definitivos.</translation>
    </message>
    <message>
        <source>Books are closed through %@; %@ figures may still change.</source>
        <translation>Os livros estão fechados até %@; os valores de %@ ainda podem mudar.</translation>
    </message>
    <message>
        <source>Cash forecast</source>
        <translation>Previsão de caixa</translation>
    </message>
    <message>
        <source>Checks [pack]</source>
        <translation>Verificações</translation>
    </message>
    <message>
        <source>Compare with the month before</source>
        <translation>Comparar com o mês anterior</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Cover with key figures</source>
        <translation>Capa com números-chave</translation>
    </message>
    <message>
        <source>Every page is marked “Open · figures can change”.</source>
        <translation>Cada página é marcada como “Aberto · os valores podem mudar”.</translation>
    </message>
    <message>
        <source>Export pack…</source>
        <translation>Exportar pacote…</translation>
    </message>
    <message>
        <source>Extras [pack]</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Statements [pack]</source>
        <translation>Demonstrativos</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Income, expenses, net income and the checks</source>
        <translation>Receitas, despesas, lucro líquido e as verificações</translation>
    </message>
    <message>
        <source>None yet: analyse the month’s reports first</source>
        <translation>Nenhum ainda: analise primeiro os relatórios do mês</translation>
    </message>
    <message>
        <source>One page, the cards from Analytics</source>
        <translation>Uma página com os cartões de Análises</translation>
    </message>
    <message>
        <source>One page, the next 12 months from Planner</source>
        <translation>Uma página com os próximos 12 meses do Planejador</translation>
    </message>
    <message>
        <source>The pack’s statements show %@ beside %@, with Change</source>
        <translation>Os demonstrativos do pacote mostram %@ ao lado de %@, com a variação</translation>
    </message>
    <message>
        <source>This report</source>
        <translation>Este relatório</translation>
    </message>
    <message>
        <source>a loss</source>
        <translation>um prejuízo</translation>
    </message>
    <message>
        <source>prepared %@</source>
        <translation>preparado em %@</translation>
    </message>
    <message>
        <source>PDF + CSV · 2 files</source>
        <translation>PDF + CSV · 2 arquivos</translation>
    </message>
    <message>
        <source>Same name, one file each, as Taxes saves today</source>
        <translation>Mesmo nome, um arquivo cada, como Impostos salva hoje</translation>
    </message>
    <message>
        <source>Tax lines as a CSV next to the PDF</source>
        <translation>Linhas de impostos em CSV ao lado do PDF</translation>
    </message>
    <message>
        <source>%@ forecast vs actual</source>
        <translation>%@ previsto vs real</translation>
    </message>
    <message>
        <source>%@ in 6 months</source>
        <translation>%@ em 6 meses</translation>
    </message>
    <message>
        <source>A forecast from the books as they are today, not a promise. Not audited.</source>
        <translation>Uma previsão a partir dos livros como estão hoje, não uma promessa. Não auditado.</translation>
    </message>
    <message>
        <source>Changes in this scenario</source>
        <translation>Mudanças neste cenário</translation>
    </message>
    <message>
        <source>Everything else at the recent 3-month average.</source>
        <translation>Todo o resto pela média dos últimos 3 meses.</translation>
    </message>
    <message>
        <source>How it’s built</source>
        <translation>Como é montada</translation>
    </message>
    <message>
        <source>Net cash flow · next 6 mo</source>
        <translation>Fluxo líquido · próximos 6 meses</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates; overdue ones in the first month.</source>
        <translation>Faturas e faturas de fornecedores em aberto nos vencimentos; as em atraso, no primeiro mês.</translation>
    </message>
    <message>
        <source>Other currencies at the latest rate you entered.</source>
        <translation>Outras moedas pela última taxa que você informou.</translation>
    </message>
    <message>
        <source>Recurring items on their dates.</source>
        <translation>Itens recorrentes em suas datas.</translation>
    </message>
    <message>
        <source>Scenario · %@</source>
        <translation>Cenário · %@</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Seis meses</translation>
    </message>
    <message>
        <source>avg %@ / mo</source>
        <translation>média %@ / mês</translation>
    </message>
    <message>
        <source>built from recurring items, due dates and recent averages</source>
        <translation>montada com itens recorrentes, vencimentos e médias recentes</translation>
    </message>
    <message>
        <source>Next six months</source>
        <translation>Próximos seis meses</translation>
    </message>
    <message>
        <source>%@ is still open · figures may change</source>
        <translation>%@ ainda está aberto · os valores podem mudar</translation>
    </message>
    <message>
        <source>Net income change</source>
        <translation>Variação do lucro líquido</translation>
    </message>
    <message>
        <source>Operating cost · %@</source>
        <translation>Despesas operacionais · %@</translation>
    </message>
    <message>
        <source>Recurring share</source>
        <translation>Parcela recorrente</translation>
    </message>
    <message>
        <source>What moved · %@ vs %@</source>
        <translation>O que mudou · %@ vs %@</translation>
    </message>
    <message>
        <source>%@, as on the page</source>
        <translation>%@, como na página</translation>
    </message>
    <message>
        <source>%ld of %ld cards</source>
        <translation>%ld de %ld cartões</translation>
    </message>
    <message>
        <source>CSV · one row per month</source>
        <translation>CSV · uma linha por mês</translation>
    </message>
    <message>
        <source>Ending cash for the next 12 months, and how it’s built.</source>
        <translation>O caixa final dos próximos 12 meses e como ele é montado.</translation>
    </message>
    <message>
        <source>Month by month, for spreadsheets</source>
        <translation>Mês a mês, para planilhas</translation>
    </message>
    <message>
        <source>Trend figures</source>
        <translation>Números de tendência</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 dias</translation>
    </message>
    <message>
        <source>Add payment details</source>
        <translation>Adicionar dados de pagamento</translation>
    </message>
    <message>
        <source>Agents can read and work in any workspace in your list by name, not only the open one.</source>
        <translation>Os agentes podem ler e trabalhar em qualquer espaço de trabalho da sua lista pelo nome, não só no que está aberto.</translation>
    </message>
    <message>
        <source>All in my list</source>
        <translation>Todos da minha lista</translation>
    </message>
    <message>
        <source>All · %ld</source>
        <translation>Todas · %ld</translation>
    </message>
    <message>
        <source>Any currency</source>
        <translation>Qualquer moeda</translation>
    </message>
    <message>
        <source>App icon · square</source>
        <translation>Ícone do app · quadrado</translation>
    </message>
    <message>
        <source>As the bank has it</source>
        <translation>Como consta no banco</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>Nome da marca</translation>
    </message>
    <message>
        <source>Change in Numbering</source>
        <translation>Alterar em Numeração</translation>
    </message>
    <message>
        <source>Changes save as you type, and can be undone with Ctrl+Z or in Activity.</source>
        <translation>As alterações são salvas enquanto você digita e podem ser desfeitas com Ctrl+Z ou em Atividade.</translation>
    </message>
    <message>
        <source>Chat history</source>
        <translation>Histórico de chats</translation>
    </message>
    <message>
        <source>Chats in Kelvo, whichever model you used.</source>
        <translation>Chats no Kelvo, qualquer que seja o modelo usado.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear chat history?</source>
        <translation>Limpar o histórico de chats?</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Limpar histórico…</translation>
    </message>
    <message>
        <source>Contact details</source>
        <translation>Dados de contato</translation>
    </message>
    <message>
        <source>Create workspaces</source>
        <translation>Criar espaços de trabalho</translation>
    </message>
    <message>
        <source>Customers can have their own.</source>
        <translation>Clientes podem ter o próprio.</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Zona de perigo</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Design, colour, logo, layout and titles are in Invoice design, with a live preview.</source>
        <translation>Design, cor, logotipo, layout e títulos ficam em Design da fatura, com pré-visualização ao vivo.</translation>
    </message>
    <message>
        <source>Each workspace keeps its own permissions below. An answer always says which books it used.</source>
        <translation>Cada espaço de trabalho mantém as próprias permissões abaixo. Uma resposta sempre diz quais livros usou.</translation>
    </message>
    <message>
        <source>Essential · %ld</source>
        <translation>Essenciais · %ld</translation>
    </message>
    <message>
        <source>Every chat about these books is deleted from this computer. Your books don’t change.</source>
        <translation>Todos os chats sobre estes livros são excluídos deste computador. Seus livros não mudam.</translation>
    </message>
    <message>
        <source>For these books: %@</source>
        <translation>Para estes livros: %@</translation>
    </message>
    <message>
        <source>Forget these books in the workspace switcher. The file stays where it is; open it again any time.</source>
        <translation>Esquece estes livros no seletor de espaços de trabalho. O arquivo fica onde está; abra-o de novo quando quiser.</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identidade</translation>
    </message>
    <message>
        <source>Invoice numbers: %@ next</source>
        <translation>Números de fatura: próximo %@</translation>
    </message>
    <message>
        <source>Keep chat history</source>
        <translation>Manter histórico de chats</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Dados legais</translation>
    </message>
    <message>
        <source>Lets an agent set up new books, e.g. for a side project. It can never delete one.</source>
        <translation>Permite que um agente crie livros novos, por ex. para um projeto paralelo. Ele nunca pode excluir nenhum.</translation>
    </message>
    <message>
        <source>Logo &amp; app icon</source>
        <translation>Logotipo e ícone do app</translation>
    </message>
    <message>
        <source>Logo · any shape</source>
        <translation>Logotipo · qualquer formato</translation>
    </message>
    <message>
        <source>Nothing else prints yet.</source>
        <translation>Nada mais é impresso ainda.</translation>
    </message>
    <message>
        <source>Off keeps them in your books but leaves them off invoices and statements from your main brand. Most countries expect them on invoices that charge tax.</source>
        <translation>Desligado, eles ficam nos seus livros, mas não aparecem nas faturas e extratos da sua marca principal. A maioria dos países exige esses números em faturas com imposto.</translation>
    </message>
    <message>
        <source>Only the open one</source>
        <translation>Só o aberto</translation>
    </message>
    <message>
        <source>Open Invoice design</source>
        <translation>Abrir Design da fatura</translation>
    </message>
    <message>
        <source>Optional. Printed beside the tax ID when your country requires it.</source>
        <translation>Opcional. Impresso ao lado do NIF/CNPJ quando seu país exige.</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>Dados de pagamento</translation>
    </message>
    <message>
        <source>Printed line by line, as you type it.</source>
        <translation>Impresso linha a linha, como você digita.</translation>
    </message>
    <message>
        <source>Printed on every invoice from your main brand, beside the customer or in the footer. Leave out what you don’t want to show.</source>
        <translation>Impressos em todas as faturas da sua marca principal, ao lado do cliente ou no rodapé. Deixe em branco o que não quiser mostrar.</translation>
    </message>
    <message>
        <source>Printed on invoices as</source>
        <translation>Impresso nas faturas assim</translation>
    </message>
    <message>
        <source>Printed on unpaid invoices in that currency, and left off once they’re paid.</source>
        <translation>Impressos nas faturas em aberto nessa moeda e omitidos depois de pagas.</translation>
    </message>
    <message>
        <source>Prints as</source>
        <translation>Impresso assim</translation>
    </message>
    <message>
        <source>Puts the .kelvo file (and, if you choose, its backups) in the Trash. You can put it back from the file manager until you empty the Trash.</source>
        <translation>Coloca o arquivo .kelvo (e, se quiser, os backups dele) na Lixeira. Você pode restaurá-lo pelo gerenciador de arquivos até esvaziar a Lixeira.</translation>
    </message>
    <message>
        <source>Reach other workspaces</source>
        <translation>Acessar outros espaços de trabalho</translation>
    </message>
    <message>
        <source>Show the tax ID and registration number on invoices</source>
        <translation>Mostrar o NIF/CNPJ e o número de registro nas faturas</translation>
    </message>
    <message>
        <source>Some AI apps work better with fewer tools. Essential keeps the everyday ones; the rest still work when asked for by name.</source>
        <translation>Alguns apps de IA funcionam melhor com menos ferramentas. Essenciais mantém as do dia a dia; as demais continuam funcionando quando chamadas pelo nome.</translation>
    </message>
    <message>
        <source>Stored on this computer with each set of books, not in the books file.</source>
        <translation>Guardado neste computador com cada conjunto de livros, não no arquivo dos livros.</translation>
    </message>
    <message>
        <source>Street, city, postcode, country</source>
        <translation>Rua, cidade, CEP, país</translation>
    </message>
    <message>
        <source>The company behind every brand. Each brand chooses whether its invoices show these numbers.</source>
        <translation>A empresa por trás de cada marca. Cada marca escolhe se as faturas dela mostram esses números.</translation>
    </message>
    <message>
        <source>Tools agents see</source>
        <translation>Ferramentas que os agentes veem</translation>
    </message>
    <message>
        <source>Until I clear it</source>
        <translation>Até eu limpar</translation>
    </message>
    <message>
        <source>Used on invoices in %@</source>
        <translation>Usado em faturas em %@</translation>
    </message>
    <message>
        <source>Used when a currency has no block of its own</source>
        <translation>Usado quando uma moeda não tem bloco próprio</translation>
    </message>
    <message>
        <source>Who these books belong to, and your main brand: shown in the sidebar and on invoices, statements and reports.</source>
        <translation>A quem pertencem estes livros e sua marca principal: aparece na barra lateral e em faturas, extratos e relatórios.</translation>
    </message>
    <message>
        <source>Your logo prints on invoices, statements and reports as it is, any shape. The app icon is the small square in the sidebar and switcher.</source>
        <translation>Seu logotipo é impresso como está em faturas, extratos e relatórios, em qualquer formato. O ícone do app é o pequeno quadrado na barra lateral e no seletor.</translation>
    </message>
    <message>
        <source>e.g. +62 21 555 0123</source>
        <translation>ex.: +55 11 91234-5678</translation>
    </message>
    <message>
        <source>e.g. 123 456 7890</source>
        <translation>ex.: 12345-6</translation>
    </message>
    <message>
        <source>e.g. BCA, Mercury, DBS</source>
        <translation>ex.: Itaú, Bradesco, Nubank</translation>
    </message>
    <message>
        <source>e.g. NIB, company number</source>
        <translation>ex.: NIRE, inscrição estadual</translation>
    </message>
    <message>
        <source>e.g. NPWP, VAT or EIN</source>
        <translation>ex.: NIF ou CNPJ</translation>
    </message>
    <message>
        <source>e.g. Put the invoice number in the transfer note</source>
        <translation>ex.: Informe o número da fatura na transferência</translation>
    </message>
    <message>
        <source>e.g. Harbour Design</source>
        <translation>ex.: Estúdio Horizonte</translation>
    </message>
    <message>
        <source>e.g. Harbour Design Ltd.</source>
        <translation>ex.: Estúdio Horizonte Ltda.</translation>
    </message>
    <message>
        <source>e.g. billing@example.com</source>
        <translation>ex.: billing@example.com</translation>
    </message>
    <message>
        <source>e.g. example.com</source>
        <translation>ex.: example.com</translation>
    </message>
    <message>
        <source>%@ a year</source>
        <translation>%@ ao ano</translation>
    </message>
    <message>
        <source>%@ for %@</source>
        <translation>%@ por %@</translation>
    </message>
    <message>
        <source>%@ interest so far</source>
        <translation>%@ de juros até agora</translation>
    </message>
    <message>
        <source>%@ on %@ cost</source>
        <translation>%@ sobre %@ de custo</translation>
    </message>
    <message>
        <source>%@ per %@</source>
        <translation>%@ por %@</translation>
    </message>
    <message>
        <source>%@ rate · Settings › Currencies</source>
        <translation>Taxa de %@ · Ajustes › Moedas</translation>
    </message>
    <message>
        <source>%@ reinvested · %@</source>
        <translation>%@ reinvestido · %@</translation>
    </message>
    <message>
        <source>%@-for-1 split</source>
        <translation>Desdobramento %@ por 1</translation>
    </message>
    <message numerus="yes">
        <source>%ld days old</source>
        <translation>
            <numerusform>de há %ld dia</numerusform>
            <numerusform>de há %ld dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings are sold out, so the list hides them.</source>
        <translation>
            <numerusform>%ld posição foi vendida por completo, por isso a lista a oculta.</numerusform>
            <numerusform>%ld posições foram vendidas por completo, por isso a lista as oculta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings have no trades yet, so the list hides them.</source>
        <translation>
            <numerusform>%ld posição ainda não tem operações, por isso a lista a oculta.</numerusform>
            <numerusform>%ld posições ainda não têm operações, por isso a lista as oculta.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld months</source>
        <translation>%ld de %ld meses</translation>
    </message>
    <message>
        <source>%ld sold out and %ld with no trades yet, so the list hides them.</source>
        <translation>%ld vendidos por completo e %ld ainda sem operações, por isso a lista os oculta.</translation>
    </message>
    <message>
        <source>1-for-%@ reverse split</source>
        <translation>Grupamento 1 por %@</translation>
    </message>
    <message>
        <source>Add a valuation…</source>
        <translation>Adicionar uma avaliação…</translation>
    </message>
    <message>
        <source>Add something you own (shares, a fund, a bond, a deposit, gold, crypto or property), then record the buy or the amount you already hold. Or import a file from your broker.</source>
        <translation>Adicione algo que você possui (ações, um fundo, um título, um depósito, ouro, cripto ou um imóvel) e registre a compra ou o que você já tem. Ou importe um arquivo da sua corretora.</translation>
    </message>
    <message>
        <source>All %ld in Transactions</source>
        <translation>Todas as %ld em Transações</translation>
    </message>
    <message>
        <source>Already held at the start: %@</source>
        <translation>Já mantido no início: %@</translation>
    </message>
    <message>
        <source>Already held at the start…</source>
        <translation>Já mantido no início…</translation>
    </message>
    <message>
        <source>Already held…</source>
        <translation>Já mantido…</translation>
    </message>
    <message>
        <source>At cost</source>
        <translation>Ao custo</translation>
    </message>
    <message>
        <source>Average of what you paid</source>
        <translation>Média do que você pagou</translation>
    </message>
    <message>
        <source>Bonds &amp; notes</source>
        <translation>Títulos e notas</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>Comprado</translation>
    </message>
    <message>
        <source>Bought %@ at %@</source>
        <translation>Comprado %@ a %@</translation>
    </message>
    <message>
        <source>Cost method</source>
        <translation>Método de custo</translation>
    </message>
    <message>
        <source>Cost · no price to update</source>
        <translation>Custo · sem preço para atualizar</translation>
    </message>
    <message>
        <source>Couldn’t delete the trade</source>
        <translation>Não foi possível excluir a operação</translation>
    </message>
    <message>
        <source>Couldn’t remove the name</source>
        <translation>Não foi possível remover o nome</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Cupom</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>Delete this trade?</source>
        <translation>Excluir esta operação?</translation>
    </message>
    <message>
        <source>Delete trade</source>
        <translation>Excluir operação</translation>
    </message>
    <message>
        <source>Deposit placed</source>
        <translation>Depósito aplicado</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividendo</translation>
    </message>
    <message>
        <source>Dividends, coupons, interest, staking</source>
        <translation>Dividendos, cupons, juros, staking</translation>
    </message>
    <message>
        <source>Edit holding</source>
        <translation>Editar posição</translation>
    </message>
    <message>
        <source>Edit holding…</source>
        <translation>Editar posição…</translation>
    </message>
    <message>
        <source>Edit trade</source>
        <translation>Editar operação</translation>
    </message>
    <message>
        <source>Everything is sold</source>
        <translation>Tudo foi vendido</translation>
    </message>
    <message>
        <source>Face value</source>
        <translation>Valor de face</translation>
    </message>
    <message>
        <source>From what you sold</source>
        <translation>Do que você vendeu</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>Fundos</translation>
    </message>
    <message>
        <source>Gold &amp; metals</source>
        <translation>Ouro e metais</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Agrupar por</translation>
    </message>
    <message>
        <source>Import trades…</source>
        <translation>Importar operações…</translation>
    </message>
    <message>
        <source>In Transactions</source>
        <translation>Em Transações</translation>
    </message>
    <message>
        <source>Income · %@</source>
        <translation>Rendimentos · %@</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Juros</translation>
    </message>
    <message>
        <source>Investment settings…</source>
        <translation>Ajustes de investimento…</translation>
    </message>
    <message>
        <source>Its %ld holdings stay, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>As %ld posições continuam, sem nada em %@. Nada muda nos livros, e você pode desfazer em Atividade.</translation>
    </message>
    <message>
        <source>Its entry goes too, and later sales of this holding are posted again with the new cost. You can undo this in Activity.</source>
        <translation>O lançamento também sai, e as vendas posteriores desta posição são lançadas de novo com o novo custo. Você pode desfazer em Atividade.</translation>
    </message>
    <message>
        <source>Its holding stays, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>A posição continua, sem nada em %@. Nada muda nos livros, e você pode desfazer em Atividade.</translation>
    </message>
    <message>
        <source>Last price</source>
        <translation>Último preço</translation>
    </message>
    <message numerus="yes">
        <source>List · %ld holdings</source>
        <translation>
            <numerusform>Lista · %ld posição</numerusform>
            <numerusform>Lista · %ld posições</numerusform>
        </translation>
    </message>
    <message>
        <source>List · 1 holding</source>
        <translation>Lista · 1 posição</translation>
    </message>
    <message>
        <source>Market value</source>
        <translation>Valor de mercado</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end</source>
        <translation>Valor de mercado · reavaliado a cada fim de mês</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end, price and rate</source>
        <translation>Valor de mercado · reavaliado a cada fim de mês, preço e taxa</translation>
    </message>
    <message>
        <source>Matures</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Matures %@</source>
        <translation>Vence em %@</translation>
    </message>
    <message>
        <source>New holding here…</source>
        <translation>Nova posição aqui…</translation>
    </message>
    <message>
        <source>New holding…</source>
        <translation>Nova posição…</translation>
    </message>
    <message>
        <source>Next coupon</source>
        <translation>Próximo cupom</translation>
    </message>
    <message>
        <source>No investments yet</source>
        <translation>Ainda não há investimentos</translation>
    </message>
    <message>
        <source>No trades yet</source>
        <translation>Ainda sem operações</translation>
    </message>
    <message>
        <source>No trades yet, so it isn’t in any total</source>
        <translation>Ainda sem operações, por isso não entra em nenhum total</translation>
    </message>
    <message>
        <source>Only %@</source>
        <translation>Só %@</translation>
    </message>
    <message>
        <source>Open entry %@</source>
        <translation>Abrir lançamento %@</translation>
    </message>
    <message>
        <source>Other income</source>
        <translation>Outras receitas</translation>
    </message>
    <message numerus="yes">
        <source>Price %ld days old</source>
        <translation>
            <numerusform>Preço de há %ld dia</numerusform>
            <numerusform>Preço de há %ld dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>Imóveis</translation>
    </message>
    <message>
        <source>Realized gain</source>
        <translation>Ganho realizado</translation>
    </message>
    <message>
        <source>Realized loss</source>
        <translation>Perda realizada</translation>
    </message>
    <message>
        <source>Record a split…</source>
        <translation>Registrar um desdobramento…</translation>
    </message>
    <message>
        <source>Record buy</source>
        <translation>Registrar compra</translation>
    </message>
    <message>
        <source>Record the buy, or the amount you already held when you started the books.</source>
        <translation>Registre a compra ou o que você já tinha ao começar os livros.</translation>
    </message>
    <message>
        <source>Remove name</source>
        <translation>Remover nome</translation>
    </message>
    <message>
        <source>Remove name…</source>
        <translation>Remover nome…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Aluguel</translation>
    </message>
    <message>
        <source>Show every holding</source>
        <translation>Mostrar todas as posições</translation>
    </message>
    <message>
        <source>Show sold</source>
        <translation>Mostrar vendidos</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Vendido</translation>
    </message>
    <message>
        <source>Sold out on %@. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>Vendido por completo em %@. Fica aqui pelo histórico enquanto “Mostrar vendidos” estiver ativo; Arquivar o oculta de vez.</translation>
    </message>
    <message>
        <source>Sold out. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>Vendido por completo. Fica aqui pelo histórico enquanto “Mostrar vendidos” estiver ativo; Arquivar o oculta de vez.</translation>
    </message>
    <message>
        <source>Sold-out holdings and holdings with no trades yet</source>
        <translation>Posições vendidas por completo e posições sem operações</translation>
    </message>
    <message>
        <source>Staking reward</source>
        <translation>Recompensa de staking</translation>
    </message>
    <message>
        <source>Stocks &amp; ETFs</source>
        <translation>Ações e ETFs</translation>
    </message>
    <message>
        <source>Term deposits</source>
        <translation>Depósitos a prazo</translation>
    </message>
    <message>
        <source>The gap between the lines is your gain.</source>
        <translation>A distância entre as linhas é o seu ganho ou perda.</translation>
    </message>
    <message numerus="yes">
        <source>The price is %ld days old (%@). Month end revalues %@ with it, so update it first.</source>
        <translation>
            <numerusform>O preço é de %ld dia atrás (%@). O fim do mês reavalia %@ com ele, então atualize-o antes.</numerusform>
            <numerusform>O preço é de %ld dias atrás (%@). O fim do mês reavalia %@ com ele, então atualize-o antes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Their gains and income for %@ stay in the totals above.</source>
        <translation>Os ganhos/perdas e rendimentos de %@ continuam nos totais acima.</translation>
    </message>
    <message>
        <source>There is no price yet. Month end revalues %@ with its price, so add one first.</source>
        <translation>Ainda não há preço. O fim do mês reavalia %@ com o preço dele, então adicione um antes.</translation>
    </message>
    <message>
        <source>Update price…</source>
        <translation>Atualizar preço…</translation>
    </message>
    <message>
        <source>Value vs cost</source>
        <translation>Valor x custo</translation>
    </message>
    <message>
        <source>Valued at</source>
        <translation>Avaliado a</translation>
    </message>
    <message>
        <source>Valued at cost, so there is no price to keep up to date. A valuation you type is shown here for information only; the books keep cost until it is sold.</source>
        <translation>Avaliado ao custo, então não há preço a manter atualizado. Uma avaliação digitada aparece aqui só para informação; os livros mantêm o custo até a venda.</translation>
    </message>
    <message>
        <source>Valued at cost: the books keep %@ until it is sold or matures. The price is shown for information and changes nothing, so it never warns when old.</source>
        <translation>Avaliado ao custo: os livros mantêm %@ até a venda ou o vencimento. O preço é só informativo e não muda nada, então nunca avisa quando está antigo.</translation>
    </message>
    <message>
        <source>What you paid · no market price</source>
        <translation>O que você pagou · sem preço de mercado</translation>
    </message>
    <message>
        <source>What you paid, with fees</source>
        <translation>O que você pagou, com taxas</translation>
    </message>
    <message>
        <source>Where held</source>
        <translation>Onde está</translation>
    </message>
    <message>
        <source>Your groups</source>
        <translation>Seus grupos</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>moedas</translation>
    </message>
    <message>
        <source>face value</source>
        <translation>valor de face</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>só informativo</translation>
    </message>
    <message>
        <source>gain %@</source>
        <translation>ganho %@</translation>
    </message>
    <message>
        <source>interest so far</source>
        <translation>juros até agora</translation>
    </message>
    <message>
        <source>loss %@</source>
        <translation>perda %@</translation>
    </message>
    <message>
        <source>matures %@</source>
        <translation>vence %@</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>sem preço</translation>
    </message>
    <message>
        <source>no trades yet</source>
        <translation>ainda sem operações</translation>
    </message>
    <message>
        <source>not booked</source>
        <translation>não lançado</translation>
    </message>
    <message>
        <source>on %@ cost</source>
        <translation>sobre %@ de custo</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>paid %@</source>
        <translation>pago em %@</translation>
    </message>
    <message>
        <source>paid at maturity</source>
        <translation>pago no vencimento</translation>
    </message>
    <message>
        <source>prices as of %@</source>
        <translation>preços de %@</translation>
    </message>
    <message>
        <source>property</source>
        <translation>imóvel</translation>
    </message>
    <message>
        <source>realized</source>
        <translation>realizado</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>ações</translation>
    </message>
    <message>
        <source>sold out %@</source>
        <translation>vendido em %@</translation>
    </message>
    <message>
        <source>units</source>
        <translation>cotas</translation>
    </message>
    <message>
        <source>what you paid</source>
        <translation>o que pagou</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>moeda</translation>
    </message>
    <message>
        <source>share</source>
        <translation>ação</translation>
    </message>
    <message>
        <source>%@ held</source>
        <translation>%@ em carteira</translation>
    </message>
    <message>
        <source>%@ held on %@</source>
        <translation>%@ em carteira em %@</translation>
    </message>
    <message>
        <source>%@ · from Settings › Currencies</source>
        <translation>%@ · de Ajustes › Moedas</translation>
    </message>
    <message>
        <source>+ New holding…</source>
        <translation>+ Nova posição…</translation>
    </message>
    <message>
        <source>2 for a 2-for-1 split; 0.1 for a 1-for-10 reverse split</source>
        <translation>2 para um desdobramento 2 por 1; 0,1 para um grupamento 1 por 10</translation>
    </message>
    <message>
        <source>A split changes how many units you hold, not what they cost. No entry is posted.</source>
        <translation>Um desdobramento muda quantas unidades você tem, não o custo delas. Nenhum lançamento é feito.</translation>
    </message>
    <message>
        <source>Add what you held</source>
        <translation>Adicionar o que você tinha</translation>
    </message>
    <message>
        <source>After: %@</source>
        <translation>Depois: %@</translation>
    </message>
    <message>
        <source>After: %@ · average %@</source>
        <translation>Depois: %@ · média %@</translation>
    </message>
    <message>
        <source>After: %@ · average stays %@</source>
        <translation>Depois: %@ · a média continua %@</translation>
    </message>
    <message>
        <source>Already held at the start</source>
        <translation>Já mantido no início</translation>
    </message>
    <message>
        <source>Bought more %@</source>
        <translation>Comprou mais %@</translation>
    </message>
    <message>
        <source>Choose holding</source>
        <translation>Escolher posição</translation>
    </message>
    <message>
        <source>Cost of %@ · %@, %@ each</source>
        <translation>Custo de %@ · %@, %@ cada</translation>
    </message>
    <message>
        <source>Cost of what you sell</source>
        <translation>Custo do que você vende</translation>
    </message>
    <message>
        <source>Couldn’t record the sale</source>
        <translation>Não foi possível registrar a venda</translation>
    </message>
    <message>
        <source>Dr %@ · Cr opening balance equity</source>
        <translation>Débito %@ · Crédito patrimônio líquido de abertura</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Taxas</translation>
    </message>
    <message>
        <source>Fees, added to the cost</source>
        <translation>Taxas, somadas ao custo</translation>
    </message>
    <message>
        <source>Fix the quantity</source>
        <translation>Corrija a quantidade</translation>
    </message>
    <message>
        <source>Fix the quantity to record the sale</source>
        <translation>Corrija a quantidade para registrar a venda</translation>
    </message>
    <message>
        <source>Gross amount</source>
        <translation>Valor bruto</translation>
    </message>
    <message>
        <source>In %@ at %@</source>
        <translation>Em %@ a %@</translation>
    </message>
    <message>
        <source>In the books at</source>
        <translation>Nos livros a</translation>
    </message>
    <message>
        <source>More than the %@ held</source>
        <translation>Mais do que os %@ em carteira</translation>
    </message>
    <message>
        <source>New units per old one</source>
        <translation>Novas unidades por antiga</translation>
    </message>
    <message>
        <source>No entry: units change, cost stays</source>
        <translation>Sem lançamento: as unidades mudam, o custo fica</translation>
    </message>
    <message>
        <source>No rate for this date</source>
        <translation>Sem taxa para esta data</translation>
    </message>
    <message>
        <source>Optional. Valued at market, it goes in at this value; the difference from what you paid is opening equity, not a gain this year.</source>
        <translation>Opcional. Avaliado a mercado, entra por este valor; a diferença do que você pagou é patrimônio de abertura, não um ganho nem uma perda deste ano.</translation>
    </message>
    <message>
        <source>Other investments</source>
        <translation>Outros investimentos</translation>
    </message>
    <message>
        <source>Paid (% of face)</source>
        <translation>Pago (% do valor de face)</translation>
    </message>
    <message>
        <source>Paid into the bank</source>
        <translation>Pago na conta</translation>
    </message>
    <message>
        <source>Paid per %@</source>
        <translation>Pago por %@</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>Price (% of face)</source>
        <translation>Preço (% do valor de face)</translation>
    </message>
    <message>
        <source>Price per %@</source>
        <translation>Preço por %@</translation>
    </message>
    <message>
        <source>Proceeds · %@ × %@</source>
        <translation>Receita · %@ × %@</translation>
    </message>
    <message>
        <source>Record a split</source>
        <translation>Registrar um desdobramento</translation>
    </message>
    <message>
        <source>Record sale</source>
        <translation>Registrar venda</translation>
    </message>
    <message>
        <source>Record the missing buy…</source>
        <translation>Registrar a compra que falta…</translation>
    </message>
    <message>
        <source>Reinvested</source>
        <translation>Reinvestido</translation>
    </message>
    <message>
        <source>Sell all %@</source>
        <translation>Vender todos os %@</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>Unidades adicionadas</translation>
    </message>
    <message>
        <source>Units held</source>
        <translation>Unidades em carteira</translation>
    </message>
    <message>
        <source>What they cost stays the same; the average cost per unit changes.</source>
        <translation>O custo continua o mesmo; muda o custo médio por unidade.</translation>
    </message>
    <message>
        <source>What you owned before these books began. It goes in against opening balance equity: no cash moves and no gain shows in your first month.</source>
        <translation>O que você tinha antes destes livros começarem. Entra contra o patrimônio líquido de abertura: nenhum dinheiro se move e nenhum ganho ou perda aparece no primeiro mês.</translation>
    </message>
    <message>
        <source>Worth on that date (%@)</source>
        <translation>Valor nessa data (%@)</translation>
    </message>
    <message>
        <source>You can sell at most %@ on %@. If your broker shows more, a buy is missing: record it first, then the sale.</source>
        <translation>Você pode vender no máximo %@ em %@. Se a corretora mostra mais, falta uma compra: registre-a primeiro e depois a venda.</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>Você paga</translation>
    </message>
    <message>
        <source>average %@</source>
        <translation>média %@</translation>
    </message>
    <message>
        <source>average of what you paid</source>
        <translation>média do que você pagou</translation>
    </message>
    <message>
        <source>last price %@ on %@</source>
        <translation>último preço %@ em %@</translation>
    </message>
    <message>
        <source>less %@ fees</source>
        <translation>menos %@ de taxas</translation>
    </message>
    <message>
        <source>oldest first</source>
        <translation>mais antigos primeiro</translation>
    </message>
    <message>
        <source>priced in %@</source>
        <translation>cotado em %@</translation>
    </message>
    <message>
        <source>typed for this trade</source>
        <translation>digitado para esta operação</translation>
    </message>
    <message>
        <source>% a year</source>
        <translation>% ao ano</translation>
    </message>
    <message>
        <source>%@ use cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@ usam o custo por padrão, definido em Ajustes de investimentos. O custo fica no que você pagou até a venda.</translation>
    </message>
    <message>
        <source>%@ use market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@ usam o valor de mercado por padrão, definido em Ajustes de investimentos. Ele é reavaliado a cada fim de mês.</translation>
    </message>
    <message>
        <source>A broker, exchange, bank, wallet or safe box</source>
        <translation>Uma corretora, exchange, banco, carteira ou cofre</translation>
    </message>
    <message>
        <source>Add holding</source>
        <translation>Adicionar posição</translation>
    </message>
    <message>
        <source>At maturity</source>
        <translation>No vencimento</translation>
    </message>
    <message>
        <source>Couldn’t save the holding</source>
        <translation>Não foi possível salvar a posição</translation>
    </message>
    <message>
        <source>Edit holding · %@</source>
        <translation>Editar posição · %@</translation>
    </message>
    <message>
        <source>Every digit is kept: 7.125 stays 7.125.</source>
        <translation>Cada dígito é mantido: 7,125 continua 7,125.</translation>
    </message>
    <message>
        <source>Fixed once it has trades.</source>
        <translation>Fixa assim que houver operações.</translation>
    </message>
    <message>
        <source>Group (optional)</source>
        <translation>Grupo (opcional)</translation>
    </message>
    <message numerus="yes">
        <source>Locked: it has %ld trades</source>
        <translation>
            <numerusform>Bloqueado: tem %ld operação</numerusform>
            <numerusform>Bloqueado: tem %ld operações</numerusform>
        </translation>
    </message>
    <message>
        <source>Locked: it has 1 trade</source>
        <translation>Bloqueado: tem 1 operação</translation>
    </message>
    <message>
        <source>Made for you the first time, under 1600 Investments.</source>
        <translation>Criada na primeira vez, em 1600 Investimentos.</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Something you own that has a price or a value. Then record the buy, or the amount you already held.</source>
        <translation>Algo que você possui e que tem preço ou valor. Depois registre a compra ou o que você já tinha.</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Duas vezes por ano</translation>
    </message>
    <message>
        <source>e.g. Apple</source>
        <translation>ex.: Apple</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>%ld of %ld changed</source>
        <translation>%ld de %ld alterados</translation>
    </message>
    <message>
        <source>Ask your agent: “Update my investment prices for today.” It looks them up with its own web tools and fills them in for you to check.</source>
        <translation>Peça ao seu agente: “Atualize os preços dos meus investimentos para hoje.” Ele os procura com as próprias ferramentas web e os preenche para você conferir.</translation>
    </message>
    <message>
        <source>Couldn’t save the prices</source>
        <translation>Não foi possível salvar os preços</translation>
    </message>
    <message>
        <source>It is valued at cost, so this price is shown for information and changes nothing in the books.</source>
        <translation>É avaliado ao custo, então este preço é só informativo e não muda nada nos livros.</translation>
    </message>
    <message>
        <source>Month end revalues holdings at market with these prices.</source>
        <translation>O fim do mês reavalia as posições a mercado com estes preços.</translation>
    </message>
    <message>
        <source>New price</source>
        <translation>Novo preço</translation>
    </message>
    <message>
        <source>Not listed: 1 holding valued at cost (%@).</source>
        <translation>Não listada: 1 posição avaliada ao custo (%@).</translation>
    </message>
    <message>
        <source>Prices dated</source>
        <translation>Preços com data de</translation>
    </message>
    <message numerus="yes">
        <source>Save %ld prices</source>
        <translation>
            <numerusform>Salvar %ld preço</numerusform>
            <numerusform>Salvar %ld preços</numerusform>
        </translation>
    </message>
    <message>
        <source>Save 1 price</source>
        <translation>Salvar 1 preço</translation>
    </message>
    <message>
        <source>Save prices</source>
        <translation>Salvar preços</translation>
    </message>
    <message>
        <source>Their price changes nothing in the books; set one from the holding’s panel if you want to see it.</source>
        <translation>O preço delas não muda nada nos livros; defina um no painel da posição se quiser vê-lo.</translation>
    </message>
    <message>
        <source>Today’s price for each holding valued at market. Kelvo never fetches prices: you type them, or your agent looks them up.</source>
        <translation>O preço de hoje de cada posição avaliada a mercado. O Kelvo nunca busca preços: você os digita, ou seu agente os procura.</translation>
    </message>
    <message>
        <source>Update price · %@</source>
        <translation>Atualizar preço · %@</translation>
    </message>
    <message>
        <source>%@ bought at %@</source>
        <translation>%@ comprados a %@</translation>
    </message>
    <message>
        <source>1600 Investments · one account per type you use</source>
        <translation>1600 Investimentos · uma conta por tipo usado</translation>
    </message>
    <message>
        <source>4800 Investment income · dividends, coupons, interest, staking, rent</source>
        <translation>4800 Receitas de investimentos · dividendos, cupons, juros, staking, aluguel</translation>
    </message>
    <message>
        <source>7100 Realized gains and losses · 7200 Unrealized gains and losses</source>
        <translation>7100 Ganhos e perdas realizados · 7200 Ganhos e perdas não realizados</translation>
    </message>
    <message>
        <source>Accounts it uses</source>
        <translation>Contas usadas</translation>
    </message>
    <message>
        <source>Always cost · no price</source>
        <translation>Sempre ao custo · sem preço</translation>
    </message>
    <message>
        <source>Average · cost %@ each</source>
        <translation>Média · custo de %@ cada</translation>
    </message>
    <message>
        <source>Average: every unit cost the average of what you paid. Oldest first: a sale uses the earliest purchases first (FIFO).</source>
        <translation>Média: cada unidade custa a média do que você pagou. Mais antigos primeiro: uma venda usa primeiro as compras mais antigas (FIFO).</translation>
    </message>
    <message>
        <source>Example: %@, %@; sell %@</source>
        <translation>Exemplo: %@, %@; vender %@</translation>
    </message>
    <message>
        <source>How holdings are valued in your books. Changes apply from the next revaluation; closed months stay as they were.</source>
        <translation>Como as posições são avaliadas nos seus livros. As mudanças valem a partir da próxima reavaliação; meses fechados ficam como estavam.</translation>
    </message>
    <message>
        <source>Market value: revalued at each month end, unrealized gains in 7200. Cost: kept at what you paid until sold; its price is shown for information and never warns when old. A holding can override its type.</source>
        <translation>Valor de mercado: reavaliado a cada fim de mês, ganhos/perdas não realizados em 7200. Custo: mantido no que você pagou até a venda; o preço é só informativo e nunca avisa quando está antigo. Uma posição pode substituir o do seu tipo.</translation>
    </message>
    <message>
        <source>then</source>
        <translation>depois</translation>
    </message>
    <message>
        <source>New holding here</source>
        <translation>Nova posição aqui</translation>
    </message>
    <message>
        <source>Rename and merge</source>
        <translation>Renomear e mesclar</translation>
    </message>
    <message>
        <source>Rename “%@”</source>
        <translation>Renomear “%@”</translation>
    </message>
    <message>
        <source>Rename “%@”…</source>
        <translation>Renomear “%@”…</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld holdings. You can undo it in Activity.</source>
        <translation>
            <numerusform>Renomeia na posição. Você pode desfazer em Atividade.</numerusform>
            <numerusform>Renomeia em todas as %ld posições. Você pode desfazer em Atividade.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its holding. You can undo it in Activity.</source>
        <translation>Renomeia na posição. Você pode desfazer em Atividade.</translation>
    </message>
    <message>
        <source>“%@” is already used by 1 holding: the two become one.</source>
        <translation>“%@” já é usado por 1 posição: as duas viram uma.</translation>
    </message>
    <message>
        <source>Add “%@”</source>
        <translation>Adicionar “%@”</translation>
    </message>
    <message>
        <source>Find or add where it’s held</source>
        <translation>Encontre ou adicione onde está</translation>
    </message>
    <message>
        <source>Holdings held at the same place group together on Investments.</source>
        <translation>Posições mantidas no mesmo lugar ficam juntas em Investimentos.</translation>
    </message>
    <message>
        <source>No groups yet. Type a name, e.g. Company treasury.</source>
        <translation>Ainda não há grupos. Digite um nome, ex.: Tesouraria da empresa.</translation>
    </message>
    <message>
        <source>Nothing yet. Type a broker, bank or wallet to add it.</source>
        <translation>Nada ainda. Digite uma corretora, banco ou carteira para adicionar.</translation>
    </message>
    <message>
        <source>+ Cash</source>
        <translation>+ Caixa</translation>
    </message>
    <message>
        <source>+ Investments at market</source>
        <translation>+ Investimentos a mercado</translation>
    </message>
    <message>
        <source>A buyer’s offer, your last funding round, or any figure you trust.</source>
        <translation>A oferta de um comprador, sua última rodada de investimento ou qualquer valor em que você confie.</translation>
    </message>
    <message>
        <source>Add cash and take off what the company owes (what an owner would get)</source>
        <translation>Somar o caixa e tirar o que a empresa deve (o que um dono receberia)</translation>
    </message>
    <message>
        <source>Add investments at market value (those at cost count at what you paid)</source>
        <translation>Somar os investimentos a valor de mercado (os avaliados ao custo contam pelo que você pagou)</translation>
    </message>
    <message>
        <source>Based on</source>
        <translation>Com base em</translation>
    </message>
    <message>
        <source>Only shown to you. It doesn’t change your books, reports or tax.</source>
        <translation>Só você vê. Não muda seus livros, relatórios nem impostos.</translation>
    </message>
    <message>
        <source>Remove formula</source>
        <translation>Remover a fórmula</translation>
    </message>
    <message>
        <source>SaaS often 3–8× ARR; services 1–2× revenue.</source>
        <translation>SaaS costuma valer 3–8× a receita recorrente anual; serviços 1–2× a receita.</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Vezes</translation>
    </message>
    <message>
        <source>What the business is worth by your own rule: the way a buyer, an investor or you would count it. Shown on Overview.</source>
        <translation>Quanto vale o negócio pela sua própria regra: como um comprador, um investidor ou você contaria. Aparece na Visão geral.</translation>
    </message>
    <message>
        <source>e.g. a buyer’s offer or your last round</source>
        <translation>ex.: a oferta de um comprador ou sua última rodada</translation>
    </message>
    <message>
        <source>− What the company owes</source>
        <translation>− O que a empresa deve</translation>
    </message>
    <message>
        <source>A fixed amount</source>
        <translation>Um valor fixo</translation>
    </message>
    <message>
        <source>ARR (MRR × 12)</source>
        <translation>Receita recorrente anual (mensal × 12)</translation>
    </message>
    <message>
        <source>Profit, last 12 months</source>
        <translation>Lucro, últimos 12 meses</translation>
    </message>
    <message>
        <source>Revenue, last 12 months</source>
        <translation>Receita, últimos 12 meses</translation>
    </message>
    <message>
        <source>%@ next</source>
        <translation>próxima %@</translation>
    </message>
    <message>
        <source>A brand of %@. Only what you fill in here prints; the tax ID can come from Business.</source>
        <translation>Uma marca de %@. Só é impresso o que você preencher aqui; o NIF/CNPJ pode vir de Empresa.</translation>
    </message>
    <message>
        <source>Add brand</source>
        <translation>Adicionar marca</translation>
    </message>
    <message>
        <source>Add details for another currency</source>
        <translation>Adicionar dados para outra moeda</translation>
    </message>
    <message>
        <source>Any shape, printed on this brand’s invoices. Brands have no app icon: the sidebar always shows your workspace.</source>
        <translation>Qualquer formato, impresso nas faturas desta marca. Marcas não têm ícone de app: a barra lateral sempre mostra seu espaço de trabalho.</translation>
    </message>
    <message>
        <source>Brand colour · accents and the Bold band</source>
        <translation>Cor da marca · destaques e a faixa do Forte</translation>
    </message>
    <message>
        <source>Couldn’t delete the brand</source>
        <translation>Não foi possível excluir a marca</translation>
    </message>
    <message>
        <source>Couldn’t save the brand</source>
        <translation>Não foi possível salvar a marca</translation>
    </message>
    <message>
        <source>Delete brand</source>
        <translation>Excluir marca</translation>
    </message>
    <message>
        <source>Delete brand…</source>
        <translation>Excluir marca…</translation>
    </message>
    <message>
        <source>Deleting a brand moves its invoices to %@. Their numbers stay.</source>
        <translation>Excluir uma marca move as faturas dela para %@. Os números continuam os mesmos.</translation>
    </message>
    <message>
        <source>Design, layout and titles</source>
        <translation>Design, layout e títulos</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices, so DPS-0012 and FIT-0004 never clash.</source>
        <translation>Cada marca numera as próprias faturas, então DPS-0012 e FIT-0004 nunca se chocam.</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices.</source>
        <translation>Cada marca numera as próprias faturas.</translation>
    </message>
    <message>
        <source>Edit in Business</source>
        <translation>Editar em Empresa</translation>
    </message>
    <message>
        <source>Exactly what prints at the top of this brand’s invoices. To name the company behind it, add that to the footer note.</source>
        <translation>Exatamente o que é impresso no topo das faturas desta marca. Para citar a empresa por trás dela, acrescente isso à nota de rodapé.</translation>
    </message>
    <message>
        <source>For a separate account</source>
        <translation>Para uma conta separada</translation>
    </message>
    <message>
        <source>Invoices show the brand’s own name, logo and contact details. Each brand chooses whether the company’s tax ID prints too.</source>
        <translation>As faturas mostram o nome, o logotipo e os contatos da própria marca. Cada marca escolhe se o NIF/CNPJ da empresa também é impresso.</translation>
    </message>
    <message>
        <source>It has no invoices yet.</source>
        <translation>Ainda não tem faturas.</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld invoices move to %@ and keep their numbers. You can undo this in Activity.</source>
        <translation>
            <numerusform>A fatura dela passa para %2$@ e mantém o número. Você pode desfazer isso em Atividade.</numerusform>
            <numerusform>Suas %ld faturas passam para %@ e mantêm os números. Você pode desfazer isso em Atividade.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its invoice moves to %@ and keeps its number. You can undo this in Activity.</source>
        <translation>A fatura dela passa para %@ e mantém o número. Você pode desfazer isso em Atividade.</translation>
    </message>
    <message>
        <source>Its own bank details</source>
        <translation>Dados bancários próprios</translation>
    </message>
    <message>
        <source>Main · from Business</source>
        <translation>Principal · de Empresa</translation>
    </message>
    <message>
        <source>New brand</source>
        <translation>Nova marca</translation>
    </message>
    <message>
        <source>New invoices take the customer’s last brand, otherwise %@, your main brand.</source>
        <translation>Faturas novas usam a última marca do cliente; se não houver, %@, sua marca principal.</translation>
    </message>
    <message>
        <source>Next invoice: %@</source>
        <translation>Próxima fatura: %@</translation>
    </message>
    <message>
        <source>No bank details yet</source>
        <translation>Ainda sem dados bancários</translation>
    </message>
    <message>
        <source>Off leaves them off this brand’s invoices. Most countries expect them on invoices that charge tax.</source>
        <translation>Desligado, eles ficam fora das faturas desta marca. A maioria dos países os exige em faturas com imposto.</translation>
    </message>
    <message>
        <source>One company, several brands</source>
        <translation>Uma empresa, várias marcas</translation>
    </message>
    <message>
        <source>Optional, e.g. the shop or studio</source>
        <translation>Opcional, p. ex. a loja ou o estúdio</translation>
    </message>
    <message>
        <source>Pick the brand on each invoice. Quotes, credit notes and repeating invoices keep the brand of what they come from.</source>
        <translation>Escolha a marca em cada fatura. Orçamentos, notas de crédito e faturas recorrentes mantêm a marca de origem.</translation>
    </message>
    <message>
        <source>Printed on this brand’s invoices, beside the customer or in the footer. Only what you fill in prints; nothing is taken from Business.</source>
        <translation>Impresso nas faturas desta marca, ao lado do cliente ou no rodapé. Só é impresso o que você preencher; nada vem de Empresa.</translation>
    </message>
    <message>
        <source>Products or services you sell under their own name. Each brand has its own logo, invoice design, numbers and bank details; the company behind them stays the same.</source>
        <translation>Produtos ou serviços que você vende com nome próprio. Cada marca tem logotipo, design de fatura, numeração e dados bancários próprios; a empresa por trás continua a mesma.</translation>
    </message>
    <message>
        <source>Same as %@</source>
        <translation>Igual a %@</translation>
    </message>
    <message>
        <source>Save first, then design</source>
        <translation>Salvar primeiro e depois criar o design</translation>
    </message>
    <message>
        <source>Show the company’s tax ID and registration number</source>
        <translation>Mostrar o NIF/CNPJ e o número de registro da empresa</translation>
    </message>
    <message>
        <source>The invoice list can be filtered by brand. For a separate profit and loss, keep a brand in its own workspace.</source>
        <translation>A lista de faturas pode ser filtrada por marca. Para uma demonstração do resultado separada, mantenha a marca em um espaço de trabalho próprio.</translation>
    </message>
    <message>
        <source>e.g. FIT-</source>
        <translation>ex.: FIT-</translation>
    </message>
    <message>
        <source>e.g. fitstudio.example</source>
        <translation>ex.: fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. hello@fitstudio.example</source>
        <translation>ex.: hello@fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. Fit Studio</source>
        <translation>ex.: Estúdio Fit</translation>
    </message>
    <message>
        <source>same bank as %@</source>
        <translation>mesmo banco de %@</translation>
    </message>
    <message>
        <source>%@ is in a closed period.</source>
        <translation>%@ está em um período encerrado.</translation>
    </message>
    <message>
        <source>%@ is in a closed period. Pick a later date, or reopen the books.</source>
        <translation>%@ está em um período encerrado. Escolha uma data posterior ou reabra os livros.</translation>
    </message>
    <message>
        <source>%@ · skipped</source>
        <translation>%@ · ignorada</translation>
    </message>
    <message numerus="yes">
        <source>%ld columns</source>
        <translation>
            <numerusform>%ld coluna</numerusform>
            <numerusform>%ld colunas</numerusform>
        </translation>
    </message>
    <message>
        <source>A CSV from your broker or exchange. Tell Kelvo what each column means once; it remembers for files that look the same.</source>
        <translation>Um CSV da sua corretora ou exchange. Diga ao Kelvo uma vez o que cada coluna significa; ele lembra para arquivos com o mesmo formato.</translation>
    </message>
    <message>
        <source>A row already in the books (same holding, date, kind and quantity) is skipped. A row that would sell more than was held waits for you: add the missing buy first, then import again.</source>
        <translation>Uma linha que já está nos livros (mesma posição, data, tipo e quantidade) é ignorada. Uma linha que venderia mais do que você tinha fica esperando por você: registre primeiro a compra que falta e importe de novo.</translation>
    </message>
    <message>
        <source>Already in the books</source>
        <translation>Já nos livros</translation>
    </message>
    <message>
        <source>Buy %@ at %@</source>
        <translation>Compra de %@ a %@</translation>
    </message>
    <message>
        <source>Choose the trades or activity file (CSV or Excel) downloaded from your broker or exchange</source>
        <translation>Escolha o arquivo de operações ou atividade (CSV ou Excel) baixado da sua corretora ou exchange</translation>
    </message>
    <message>
        <source>Couldn’t import the trades</source>
        <translation>Não foi possível importar as operações</translation>
    </message>
    <message>
        <source>Each row becomes a trade with its own entry, in date order. Nothing is posted until you import; undo it all from Activity.</source>
        <translation>Cada linha vira uma operação com seu próprio lançamento, em ordem de data. Nada é lançado até você importar; desfaça tudo em Atividade.</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Primeira linha</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld trades</source>
        <translation>
            <numerusform>Importar %ld operação</numerusform>
            <numerusform>Importar %ld operações</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 trade</source>
        <translation>Importar 1 operação</translation>
    </message>
    <message>
        <source>In %@, but %@ is in %@.</source>
        <translation>Em %@, mas %@ está em %@.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>No arquivo</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download your trades from the broker as one of those and try again.</source>
        <translation>O Kelvo lê arquivos CSV e Excel. Baixe suas operações da corretora em um desses formatos e tente de novo.</translation>
    </message>
    <message>
        <source>Means</source>
        <translation>Significa</translation>
    </message>
    <message>
        <source>Money moved through</source>
        <translation>Dinheiro movido por</translation>
    </message>
    <message>
        <source>More than the %@ held then. Is a buy missing from the file?</source>
        <translation>Mais do que os %@ que você tinha. Falta uma compra no arquivo?</translation>
    </message>
    <message>
        <source>Needs a %@ rate on %@: add it in Settings → Currencies.</source>
        <translation>Precisa de uma cotação de %@ em %@: adicione em Ajustes → Moedas.</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>New holdings</source>
        <translation>Novas posições</translation>
    </message>
    <message>
        <source>New holdings are</source>
        <translation>Novas posições são</translation>
    </message>
    <message>
        <source>New · %@</source>
        <translation>Novo · %@</translation>
    </message>
    <message>
        <source>Review trades</source>
        <translation>Revisar operações</translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above.</source>
        <translation>Linhas com um símbolo que você já tem entram nessa posição; um símbolo novo vira uma nova posição do tipo acima.</translation>
    </message>
    <message numerus="yes">
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. %ld rows aren’t trades (totals or notes) and are left out.</source>
        <translation>
            <numerusform>Linhas com um símbolo que você já tem entram nessa posição; um símbolo novo vira uma nova posição do tipo acima. %ld linha não é uma operação (total ou nota) e fica de fora.</numerusform>
            <numerusform>Linhas com um símbolo que você já tem entram nessa posição; um símbolo novo vira uma nova posição do tipo acima. %ld linhas não são operações (totais ou notas) e ficam de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. 1 row isn’t a trade (a total or a note) and is left out.</source>
        <translation>Linhas com um símbolo que você já tem entram nessa posição; um símbolo novo vira uma nova posição do tipo acima. 1 linha não é uma operação (um total ou uma nota) e fica de fora.</translation>
    </message>
    <message>
        <source>Same layout as last time</source>
        <translation>Mesmo formato da última vez</translation>
    </message>
    <message>
        <source>Sell %@ at %@</source>
        <translation>Venda de %@ a %@</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>What each column means</source>
        <translation>O que cada coluna significa</translation>
    </message>
    <message>
        <source>Balance Sheet</source>
        <translation>Balanço patrimonial</translation>
    </message>
    <message>
        <source>Cash Flow Statement</source>
        <translation>Demonstração dos fluxos de caixa</translation>
    </message>
    <message>
        <source>Payables Aging</source>
        <translation>Vencimentos de contas a pagar</translation>
    </message>
    <message>
        <source>Profit and Loss</source>
        <translation>Demonstração do resultado</translation>
    </message>
    <message>
        <source>Realized Gains and Investment Income</source>
        <translation>Ganhos/perdas realizados e rendimentos de investimentos</translation>
    </message>
    <message>
        <source>Receivables Aging</source>
        <translation>Vencimentos de contas a receber</translation>
    </message>
    <message>
        <source>Trial Balance</source>
        <translation>Balancete</translation>
    </message>
    <message>
        <source>%ld × %ld px</source>
        <translation>%ld × %ld px</translation>
    </message>
    <message>
        <source>Adjust logo</source>
        <translation>Ajustar logotipo</translation>
    </message>
    <message>
        <source>Adjust…</source>
        <translation>Ajustar…</translation>
    </message>
    <message>
        <source>An icon from an earlier version of Kelvo. Replace it with an image of your logo.</source>
        <translation>Um ícone de uma versão anterior do Kelvo. Substitua-o por uma imagem do seu logotipo.</translation>
    </message>
    <message>
        <source>App icon from your logo</source>
        <translation>Ícone do app a partir do seu logotipo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Choose square…</source>
        <translation>Escolher quadrado…</translation>
    </message>
    <message>
        <source>Click or drop a logo</source>
        <translation>Clique ou solte um logotipo</translation>
    </message>
    <message>
        <source>Crop away empty space and place your logo. The original is kept, so you can change this any time.</source>
        <translation>Corte o espaço vazio e posicione seu logotipo. O original é mantido, então você pode mudar isso a qualquer momento.</translation>
    </message>
    <message>
        <source>Drag the square onto the part of your logo that should be the icon, usually the mark.</source>
        <translation>Arraste o quadrado para a parte do logotipo que deve ser o ícone, normalmente o símbolo.</translation>
    </message>
    <message>
        <source>Drop a picture file of your logo here.</source>
        <translation>Solte aqui um arquivo de imagem do seu logotipo.</translation>
    </message>
    <message>
        <source>Icon &amp; colour</source>
        <translation>Ícone e cor</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>No logo yet: invoices print “%@” as text.</source>
        <translation>Ainda sem logotipo: as faturas imprimem “%@” como texto.</translation>
    </message>
    <message>
        <source>PNG, SVG or JPG · any shape</source>
        <translation>PNG, SVG ou JPG · qualquer forma</translation>
    </message>
    <message>
        <source>Remove white</source>
        <translation>Remover o branco</translation>
    </message>
    <message>
        <source>Replace the logo</source>
        <translation>Substituir o logotipo</translation>
    </message>
    <message>
        <source>Replace with an image…</source>
        <translation>Substituir por uma imagem…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Substituir…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Space around the logo · %ld%%</source>
        <translation>Espaço ao redor do logotipo · %ld%%</translation>
    </message>
    <message>
        <source>Space around the logo · %@</source>
        <translation>Espaço ao redor do logotipo · %@</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Square of the logo</source>
        <translation>Quadrado do logotipo</translation>
    </message>
    <message>
        <source>This file couldn’t be opened.</source>
        <translation>Não foi possível abrir este arquivo.</translation>
    </message>
    <message>
        <source>This file isn’t a picture that can be read. Choose a PNG, JPG or SVG of your logo.</source>
        <translation>Este arquivo não é uma imagem legível. Escolha um PNG, JPG ou SVG do seu logotipo.</translation>
    </message>
    <message>
        <source>This picture couldn’t be turned into a logo. Try a PNG or JPG of it.</source>
        <translation>Não foi possível transformar esta imagem em um logotipo. Tente um PNG ou JPG dela.</translation>
    </message>
    <message>
        <source>This picture is too large. Choose a file under 25 MB and 12,000 pixels on each side.</source>
        <translation>Esta imagem é muito grande. Escolha um arquivo com menos de 25 MB e 12 000 pixels por lado.</translation>
    </message>
    <message>
        <source>Tile background</source>
        <translation>Fundo do mosaico</translation>
    </message>
    <message>
        <source>Trim empty space</source>
        <translation>Cortar espaço vazio</translation>
    </message>
    <message>
        <source>Use as app icon</source>
        <translation>Usar como ícone do app</translation>
    </message>
    <message>
        <source>Use the whole logo</source>
        <translation>Usar o logotipo inteiro</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Your logo is square, so it is the app icon unless you cut a square from it. To use an icon and colour instead, remove the logo.</source>
        <translation>Seu logotipo é quadrado, por isso ele é o ícone do app, a não ser que você corte um quadrado dele. Para usar um ícone e uma cor, remova o logotipo.</translation>
    </message>
    <message>
        <source>Free [shape]</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>%@ · main brand</source>
        <translation>%@ · marca principal</translation>
    </message>
    <message>
        <source>Accents, the Bold band and the totals. Text on a light colour prints dark by itself.</source>
        <translation>Destaques, a faixa do Forte e os totais. Texto sobre uma cor clara é impresso escuro automaticamente.</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print as one small line at the bottom of every page.</source>
        <translation>Endereço, telefone, e-mail e números fiscais são impressos em uma pequena linha no rodapé de cada página.</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print under “From”, beside the customer.</source>
        <translation>Endereço, telefone, e-mail e números fiscais são impressos em “De”, ao lado do cliente.</translation>
    </message>
    <message>
        <source>Always on when there’s no logo.</source>
        <translation>Sempre ativado quando não há logotipo.</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is square.</source>
        <translation>Automático lê o formato: este logotipo é quadrado.</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is wide.</source>
        <translation>Automático lê o formato: este logotipo é largo.</translation>
    </message>
    <message>
        <source>Beside customer</source>
        <translation>Ao lado do cliente</translation>
    </message>
    <message>
        <source>Brand identity</source>
        <translation>Identidade de marca</translation>
    </message>
    <message>
        <source>Change the logo in Brands</source>
        <translation>Alterar o logotipo em Marcas</translation>
    </message>
    <message>
        <source>Change the logo in Business</source>
        <translation>Alterar o logotipo em Empresa</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Espaçoso</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Design hours · website</source>
        <translation>Horas de design · site</translation>
    </message>
    <message>
        <source>Design work</source>
        <translation>Trabalho de design</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Descontos</translation>
    </message>
    <message>
        <source>Document titles</source>
        <translation>Títulos dos documentos</translation>
    </message>
    <message>
        <source>Each invoice follows its own language. A fixed style would write every invoice of %@ that way, whatever its language.</source>
        <translation>Cada fatura segue o próprio idioma. Um estilo fixo escreveria assim todas as faturas de %@, qualquer que seja o idioma.</translation>
    </message>
    <message>
        <source>Fits long names, addresses and many lines.</source>
        <translation>Acomoda nomes longos, endereços e muitas linhas.</translation>
    </message>
    <message>
        <source>Follow the language</source>
        <translation>Seguir o idioma</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>From your logo</source>
        <translation>Do seu logotipo</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Hosting · 1 year</source>
        <translation>Hospedagem · 1 ano</translation>
    </message>
    <message>
        <source>How amounts are written on this brand’s invoices. By default they follow each invoice’s language.</source>
        <translation>Como os valores são escritos nas faturas desta marca. Por padrão, seguem o idioma de cada fatura.</translation>
    </message>
    <message>
        <source>How invoices from %@ look. Each brand can have its own.</source>
        <translation>Como ficam as faturas de %@. Cada marca pode ter o seu.</translation>
    </message>
    <message>
        <source>Kelvo default</source>
        <translation>Padrão do Kelvo</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>No logo yet. Invoices print the name.</source>
        <translation>Ainda sem logotipo. As faturas imprimem o nome.</translation>
    </message>
    <message>
        <source>No logo, only an icon. Auto prints the name; Square prints the icon.</source>
        <translation>Sem logotipo, só um ícone. Automático imprime o nome; Quadrado imprime o ícone.</translation>
    </message>
    <message>
        <source>Off because the logo already shows the name.</source>
        <translation>Desativado porque o logotipo já mostra o nome.</translation>
    </message>
    <message>
        <source>On invoices</source>
        <translation>Nas faturas</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Printed at the bottom of every invoice, above the line. Leave empty for a thank-you with your email.</source>
        <translation>Impresso no rodapé de cada fatura, acima da linha. Deixe vazio para um agradecimento com o seu e-mail.</translation>
    </message>
    <message>
        <source>Product photo session</source>
        <translation>Sessão de fotos de produto</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Sample customer</source>
        <translation>Cliente de exemplo</translation>
    </message>
    <message>
        <source>Sample invoice</source>
        <translation>Fatura de exemplo</translation>
    </message>
    <message>
        <source>Sample invoice · A4</source>
        <translation>Fatura de exemplo · A4</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Separadores</translation>
    </message>
    <message>
        <source>Show the brand name next to the logo</source>
        <translation>Mostrar o nome da marca ao lado do logotipo</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>The app’s own screens keep Settings › Language &amp; region › Numbers.</source>
        <translation>As telas do próprio app seguem Ajustes › Idioma e região › Números.</translation>
    </message>
    <message>
        <source>This style writes every invoice of %@ that way, whatever its language.</source>
        <translation>Este estilo escreve assim todas as faturas de %@, qualquer que seja o idioma.</translation>
    </message>
    <message>
        <source>Turn off when your logo already spells the name.</source>
        <translation>Desative se o seu logotipo já mostra o nome.</translation>
    </message>
    <message>
        <source>Under line</source>
        <translation>Sob a linha</translation>
    </message>
    <message>
        <source>What each document is called in this language. The preview prints in it too. Leave empty for Kelvo’s word.</source>
        <translation>Como cada documento se chama neste idioma. A pré-visualização também é impressa nele. Deixe vazio para a palavra do Kelvo.</translation>
    </message>
    <message>
        <source>e.g. Thank you for your business.</source>
        <translation>ex.: Obrigado pela preferência.</translation>
    </message>
    <message numerus="yes">
        <source>hrs</source>
        <translation>
            <numerusform>h</numerusform>
            <numerusform>h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sessions</source>
        <translation>
            <numerusform>sessão</numerusform>
            <numerusform>sessões</numerusform>
        </translation>
    </message>
    <message>
        <source>· change in Text</source>
        <translation>· altere em Texto</translation>
    </message>
    <message>
        <source>“Faktur Pajak” is the official tax invoice issued through e-Faktur, and Kelvo never prints that title. Many businesses choose “Invoice” so customers don’t mix the two up.</source>
        <translation>“Faktur Pajak” é a fatura fiscal oficial emitida pelo e-Faktur, e o Kelvo nunca imprime esse título. Muitas empresas escolhem “Invoice” para que os clientes não confundam as duas.</translation>
    </message>
    <message>
        <source>Cost method: Average, from Investment settings. Oldest first would give a cost of %@ and a gain of %@.</source>
        <translation>Método de custo: média, dos ajustes de investimento. Mais antigas primeiro daria um custo de %@ e um ganho/perda de %@.</translation>
    </message>
    <message>
        <source>Cost method: Oldest first, from Investment settings. Average would give a cost of %@ and a gain of %@.</source>
        <translation>Método de custo: mais antigas primeiro, dos ajustes de investimento. A média daria um custo de %@ e um ganho/perda de %@.</translation>
    </message>
    <message>
        <source>Differs from the account balance by %@</source>
        <translation>Difere do saldo da conta em %@</translation>
    </message>
    <message>
        <source>Holdings</source>
        <translation>Posições</translation>
    </message>
    <message>
        <source>Its balance moves only through trades and month-end revaluation on Investments.</source>
        <translation>O saldo só muda com operações e com a reavaliação de fim de mês em Investimentos.</translation>
    </message>
    <message>
        <source>Matches the account balance</source>
        <translation>Corresponde ao saldo da conta</translation>
    </message>
    <message>
        <source>Open on Investments</source>
        <translation>Abrir em Investimentos</translation>
    </message>
    <message>
        <source>Choose icon</source>
        <translation>Escolher ícone</translation>
    </message>
    <message>
        <source>No logo yet? Pick an icon and a color. You can upload an image anytime.</source>
        <translation>Ainda não tem logotipo? Escolha um ícone e uma cor. Você pode enviar uma imagem a qualquer momento.</translation>
    </message>
    <message>
        <source>PNG, JPG or SVG, square works best. Shown in the sidebar, on invoices and on reports. Drop a file here too.</source>
        <translation>PNG, JPG ou SVG; quadrado funciona melhor. Aparece na barra lateral, nas faturas e nos relatórios. Você também pode soltar um arquivo aqui.</translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation>Enviar imagem</translation>
    </message>
    <message>
        <source>%@ uses cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@: avaliação pelo custo por padrão, definida em Ajustes de investimentos. O custo fica no que você pagou até a venda.</translation>
    </message>
    <message>
        <source>%@ uses market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@: avaliação pelo valor de mercado por padrão, definida em Ajustes de investimentos. Ele é reavaliado a cada fim de mês.</translation>
    </message>
    <message>
        <source>Boxed, amount in words</source>
        <translation>Em caixas, valor por extenso</translation>
    </message>
    <message>
        <source>Brand colour band</source>
        <translation>Faixa na cor da marca</translation>
    </message>
    <message>
        <source>Compact, many lines</source>
        <translation>Compacto, muitas linhas</translation>
    </message>
    <message>
        <source>Ruled and neutral</source>
        <translation>Com linhas e neutro</translation>
    </message>
    <message>
        <source>Serif, lots of space</source>
        <translation>Serifa, muito espaço</translation>
    </message>
    <message>
        <source>%@ is reading the report…</source>
        <translation>%@ está lendo o relatório…</translation>
    </message>
    <message>
        <source>Analysis [report]</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Chat [report]</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Get a plain-language read of this report</source>
        <translation>Receba uma leitura simples deste relatório</translation>
    </message>
    <message>
        <source>Include in export</source>
        <translation>Incluir na exportação</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Gerar novamente</translation>
    </message>
    <message>
        <source>Replaces this analysis, including your edits</source>
        <translation>Substitui esta análise, incluindo as suas edições</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>What changed, what to watch and what to do next. You can edit it, and include it in the PDF.</source>
        <translation>O que mudou, o que acompanhar e o que fazer a seguir. Você pode editar e incluir no PDF.</translation>
    </message>
    <message>
        <source>What’s sent</source>
        <translation>O que é enviado</translation>
    </message>
    <message>
        <source>Any other MCP app</source>
        <translation>Qualquer outro app MCP</translation>
    </message>
    <message>
        <source>Connect an app</source>
        <translation>Conectar um app</translation>
    </message>
    <message>
        <source>Connect once: agents reach every workspace in your list, so switching books never needs a reconnect. Each app can have full access, read only, or be off.</source>
        <translation>Conecte uma vez: os agentes alcançam todos os espaços de trabalho da sua lista, então trocar de livros nunca exige reconectar. Cada app pode ter acesso total, somente leitura ou ficar desativado.</translation>
    </message>
    <message>
        <source>Hidden from agents</source>
        <translation>Oculto dos agentes</translation>
    </message>
    <message>
        <source>Hide setup</source>
        <translation>Ocultar configuração</translation>
    </message>
    <message>
        <source>Lines in these accounts show only totals to agents</source>
        <translation>As linhas destas contas mostram só totais aos agentes</translation>
    </message>
    <message>
        <source>No app has connected yet. Use “Connect an app”, then ask it something about your books.</source>
        <translation>Nenhum app se conectou ainda. Use “Conectar um app” e depois pergunte algo sobre seus livros.</translation>
    </message>
    <message>
        <source>Compare: [report]</source>
        <translation>Comparar:</translation>
    </message>
    <message>
        <source>Like-for-like dates: a period still running is compared with the same number of days.</source>
        <translation>Datas equivalentes: um período ainda em curso é comparado com o mesmo número de dias.</translation>
    </message>
    <message>
        <source>Don’t import</source>
        <translation>Não importar</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>Contas a pagar</translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation>Contas a receber</translation>
    </message>
    <message>
        <source>Accrued expenses</source>
        <translation>Despesas a pagar</translation>
    </message>
    <message>
        <source>Accumulated depreciation</source>
        <translation>Depreciação acumulada</translation>
    </message>
    <message>
        <source>Bank fees</source>
        <translation>Tarifas bancárias</translation>
    </message>
    <message>
        <source>Cash on hand</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Client work</source>
        <translation>Receita de serviços</translation>
    </message>
    <message>
        <source>Contractors</source>
        <translation>Prestadores de serviço</translation>
    </message>
    <message>
        <source>Cost of goods sold</source>
        <translation>Custo das mercadorias vendidas</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Cartão de crédito</translation>
    </message>
    <message>
        <source>Current assets</source>
        <translation>Ativo circulante</translation>
    </message>
    <message>
        <source>Current liabilities</source>
        <translation>Passivo circulante</translation>
    </message>
    <message>
        <source>Customer deposits</source>
        <translation>Adiantamentos de clientes</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Depreciação</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipamentos</translation>
    </message>
    <message>
        <source>Exempt</source>
        <translation>Isento</translation>
    </message>
    <message>
        <source>Exempt or zero-rated</source>
        <translation>Isento ou taxa zero</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Ativo imobilizado</translation>
    </message>
    <message>
        <source>Foreign exchange gain/loss</source>
        <translation>Ganhos/perdas cambiais</translation>
    </message>
    <message>
        <source>Home office</source>
        <translation>Escritório em casa</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Estoque</translation>
    </message>
    <message>
        <source>Learning &amp; books</source>
        <translation>Cursos e livros</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marketing</translation>
    </message>
    <message>
        <source>Other expenses</source>
        <translation>Outras despesas</translation>
    </message>
    <message>
        <source>Owner’s Equity</source>
        <translation>Capital social</translation>
    </message>
    <message>
        <source>Owner’s drawings</source>
        <translation>Retiradas do proprietário</translation>
    </message>
    <message>
        <source>Payment processing fees</source>
        <translation>Taxas de processamento de pagamentos</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Folha de pagamento</translation>
    </message>
    <message>
        <source>Prepaid expenses</source>
        <translation>Despesas antecipadas</translation>
    </message>
    <message>
        <source>Product sales</source>
        <translation>Venda de mercadorias</translation>
    </message>
    <message>
        <source>Professional fees</source>
        <translation>Honorários profissionais</translation>
    </message>
    <message>
        <source>Rent &amp; office</source>
        <translation>Aluguel e escritório</translation>
    </message>
    <message>
        <source>Rent &amp; storage</source>
        <translation>Aluguel e armazenagem</translation>
    </message>
    <message>
        <source>Retained Earnings</source>
        <translation>Lucros acumulados</translation>
    </message>
    <message>
        <source>Sales tax payable</source>
        <translation>Imposto sobre vendas a pagar</translation>
    </message>
    <message>
        <source>Shipping &amp; fulfilment</source>
        <translation>Envio e logística</translation>
    </message>
    <message>
        <source>Shipping charged</source>
        <translation>Frete cobrado</translation>
    </message>
    <message>
        <source>Software &amp; subscriptions</source>
        <translation>Software e assinaturas</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viagens</translation>
    </message>
    <message>
        <source>VAT on purchases</source>
        <translation>IVA sobre compras</translation>
    </message>
    <message>
        <source>VAT on sales</source>
        <translation>IVA sobre vendas</translation>
    </message>
    <message>
        <source>VAT payable</source>
        <translation>IVA a pagar</translation>
    </message>
    <message>
        <source>%@ has credit notes. Void them first.</source>
        <translation>%@ tem notas de crédito. Anule-as primeiro.</translation>
    </message>
    <message>
        <source>%@ has payments. Credit it instead, or remove its payments first.</source>
        <translation>%@ tem pagamentos. Credite-a em vez disso ou remova antes os pagamentos.</translation>
    </message>
    <message>
        <source>%@ is issued, so it can’t be changed. Void it and draft a new one.</source>
        <translation>%@ foi emitida, então não pode ser alterada. Anule-a e redija uma nova.</translation>
    </message>
    <message>
        <source>%@ is posted. Move it to another account or void it and record a new one; you can also edit it in Transactions.</source>
        <translation>%@ está lançado. Mova-o para outra conta ou anule-o e registre um novo; você também pode editá-lo em Transações.</translation>
    </message>
    <message>
        <source>%@ is turned off for these books. You can turn it on in Settings → AI agents.</source>
        <translation>%@ está desativado para estes livros. Você pode ativá-lo em Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>%@ isn’t allowed to change this part of the books. You can allow it in Settings → AI agents.</source>
        <translation>%@ não pode alterar esta parte dos livros. Você pode permitir em Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>%@ isn’t issued. Delete the draft instead.</source>
        <translation>%@ não foi emitida. Exclua o rascunho em vez disso.</translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation>Anexar um arquivo</translation>
    </message>
    <message>
        <source>Create a workspace</source>
        <translation>Criar um espaço de trabalho</translation>
    </message>
    <message>
        <source>Credit an invoice or bill</source>
        <translation>Creditar uma fatura ou fatura de fornecedor</translation>
    </message>
    <message>
        <source>Delete a brand</source>
        <translation>Excluir uma marca</translation>
    </message>
    <message>
        <source>Delete a draft entry</source>
        <translation>Excluir um lançamento em rascunho</translation>
    </message>
    <message>
        <source>Delete a draft invoice or bill</source>
        <translation>Excluir uma fatura ou fatura de fornecedor em rascunho</translation>
    </message>
    <message>
        <source>Draft a journal entry</source>
        <translation>Redigir um lançamento de diário</translation>
    </message>
    <message>
        <source>Draft an invoice or bill</source>
        <translation>Redigir uma fatura ou fatura de fornecedor</translation>
    </message>
    <message>
        <source>Edit a draft entry</source>
        <translation>Editar um lançamento em rascunho</translation>
    </message>
    <message>
        <source>Edit a draft invoice or bill</source>
        <translation>Editar uma fatura ou fatura de fornecedor em rascunho</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>Exportar um PDF</translation>
    </message>
    <message>
        <source>File a tax return</source>
        <translation>Entregar uma declaração</translation>
    </message>
    <message>
        <source>Invoice a sale</source>
        <translation>Faturar uma venda</translation>
    </message>
    <message>
        <source>Issue an invoice or bill</source>
        <translation>Emitir uma fatura ou lançar uma fatura de fornecedor</translation>
    </message>
    <message>
        <source>List accounts</source>
        <translation>Listar contas</translation>
    </message>
    <message>
        <source>List brands</source>
        <translation>Listar marcas</translation>
    </message>
    <message>
        <source>List contacts</source>
        <translation>Listar contatos</translation>
    </message>
    <message>
        <source>List holdings</source>
        <translation>Listar posições</translation>
    </message>
    <message>
        <source>List import rules</source>
        <translation>Listar regras de importação</translation>
    </message>
    <message>
        <source>List invoices and bills</source>
        <translation>Listar faturas e faturas de fornecedores</translation>
    </message>
    <message>
        <source>List recent changes</source>
        <translation>Listar alterações recentes</translation>
    </message>
    <message>
        <source>List recurring items</source>
        <translation>Listar itens recorrentes</translation>
    </message>
    <message>
        <source>List requests</source>
        <translation>Listar solicitações</translation>
    </message>
    <message>
        <source>List what’s coming up</source>
        <translation>Listar o que vem por aí</translation>
    </message>
    <message>
        <source>List workspaces</source>
        <translation>Listar espaços de trabalho</translation>
    </message>
    <message>
        <source>The tool’s reason, in English:</source>
        <translation>O motivo da ferramenta, em inglês:</translation>
    </message>
    <message>
        <source>Pay a tax return</source>
        <translation>Pagar uma declaração</translation>
    </message>
    <message>
        <source>Post an entry</source>
        <translation>Lançar um lançamento</translation>
    </message>
    <message>
        <source>Propose a setup</source>
        <translation>Propor uma configuração</translation>
    </message>
    <message>
        <source>Read a reconciliation</source>
        <translation>Ler uma conciliação</translation>
    </message>
    <message>
        <source>Read an account’s ledger</source>
        <translation>Ler o razão de uma conta</translation>
    </message>
    <message>
        <source>Read goals and budgets</source>
        <translation>Ler metas e orçamentos</translation>
    </message>
    <message>
        <source>Read tax returns</source>
        <translation>Ler declarações de impostos</translation>
    </message>
    <message>
        <source>Read the setup</source>
        <translation>Ler a configuração</translation>
    </message>
    <message>
        <source>Read the tax summary</source>
        <translation>Ler o resumo de impostos</translation>
    </message>
    <message>
        <source>Recategorize an entry</source>
        <translation>Recategorizar um lançamento</translation>
    </message>
    <message>
        <source>Reconcile an account</source>
        <translation>Conciliar uma conta</translation>
    </message>
    <message>
        <source>Record a payment</source>
        <translation>Registrar um pagamento</translation>
    </message>
    <message>
        <source>Record a refund</source>
        <translation>Registrar um reembolso</translation>
    </message>
    <message>
        <source>Record a trade</source>
        <translation>Registrar uma operação</translation>
    </message>
    <message>
        <source>Record journal entries</source>
        <translation>Registrar lançamentos de diário</translation>
    </message>
    <message>
        <source>Record transactions</source>
        <translation>Registrar transações</translation>
    </message>
    <message>
        <source>Remove a payment</source>
        <translation>Remover um pagamento</translation>
    </message>
    <message>
        <source>Rename a holding</source>
        <translation>Renomear uma posição</translation>
    </message>
    <message>
        <source>Rename an account group</source>
        <translation>Renomear um grupo de contas</translation>
    </message>
    <message>
        <source>Revalue holdings</source>
        <translation>Reavaliar posições</translation>
    </message>
    <message>
        <source>Run a report</source>
        <translation>Gerar um relatório</translation>
    </message>
    <message>
        <source>Save a brand</source>
        <translation>Salvar uma marca</translation>
    </message>
    <message>
        <source>Save a budget</source>
        <translation>Salvar um orçamento</translation>
    </message>
    <message>
        <source>Save a contact</source>
        <translation>Salvar um contato</translation>
    </message>
    <message>
        <source>Save a goal</source>
        <translation>Salvar uma meta</translation>
    </message>
    <message>
        <source>Save a holding</source>
        <translation>Salvar uma posição</translation>
    </message>
    <message>
        <source>Save a recurring item</source>
        <translation>Salvar um item recorrente</translation>
    </message>
    <message>
        <source>Save a scenario</source>
        <translation>Salvar um cenário</translation>
    </message>
    <message>
        <source>Save an account</source>
        <translation>Salvar uma conta</translation>
    </message>
    <message>
        <source>Save an import rule</source>
        <translation>Salvar uma regra de importação</translation>
    </message>
    <message>
        <source>Search entries</source>
        <translation>Buscar lançamentos</translation>
    </message>
    <message>
        <source>Set an exchange rate</source>
        <translation>Definir uma taxa de câmbio</translation>
    </message>
    <message>
        <source>Set prices</source>
        <translation>Definir preços</translation>
    </message>
    <message>
        <source>That change is no longer waiting.</source>
        <translation>Essa alteração não está mais aguardando.</translation>
    </message>
    <message>
        <source>The chat is in Ask only mode, so it can read the books but not change them. Switch the mode to let it make this change.</source>
        <translation>O chat está no modo Só perguntar, então pode ler os livros, mas não alterá-los. Troque o modo para que ele possa fazer esta alteração.</translation>
    </message>
    <message>
        <source>The stored request of this change can’t be read, so it wasn’t carried out. Decline it and ask for it again.</source>
        <translation>Não é possível ler a solicitação salva desta alteração, então ela não foi feita. Recuse-a e peça de novo.</translation>
    </message>
    <message>
        <source>There’s no %@ exchange rate. Add one in Settings → Currencies.</source>
        <translation>Não há taxa de câmbio de %@. Adicione uma em Ajustes → Moedas.</translation>
    </message>
    <message>
        <source>Update a quote</source>
        <translation>Atualizar um orçamento</translation>
    </message>
    <message>
        <source>Update the setup</source>
        <translation>Atualizar a configuração</translation>
    </message>
    <message>
        <source>Void an entry</source>
        <translation>Anular um lançamento</translation>
    </message>
    <message>
        <source>Void an invoice or bill</source>
        <translation>Anular uma fatura ou fatura de fornecedor</translation>
    </message>
    <message>
        <source>Workspace file · %@</source>
        <translation>Arquivo do espaço de trabalho · %@</translation>
    </message>
    <message>
        <source>%@m %@s</source>
        <translation>%@ min %@ s</translation>
    </message>
    <message>
        <source>%@s</source>
        <translation>%@ s</translation>
    </message>
    <message>
        <source>Issue %@</source>
        <translation>Emitir %@</translation>
    </message>
    <message>
        <source>Make a paid invoice for %@ and void the sale</source>
        <translation>Criar uma fatura paga para %@ e anular a venda</translation>
    </message>
    <message>
        <source>Post %@</source>
        <translation>Lançar %@</translation>
    </message>
    <message>
        <source>Record the payment of %@ in full</source>
        <translation>Registrar o pagamento integral de %@</translation>
    </message>
    <message>
        <source>Save the contact “%@”</source>
        <translation>Salvar o contato “%@”</translation>
    </message>
    <message>
        <source>Void %@</source>
        <translation>Anular %@</translation>
    </message>
    <message>
        <source>Add the brand “%@”</source>
        <translation>Adicionar a marca “%@”</translation>
    </message>
    <message>
        <source>Add the holding “%@”</source>
        <translation>Adicionar a posição “%@”</translation>
    </message>
    <message>
        <source>Budget %@ a month for %@</source>
        <translation>Orçar %@ por mês para %@</translation>
    </message>
    <message>
        <source>Buy %@ %@ at %@</source>
        <translation>Comprar %@ %@ a %@</translation>
    </message>
    <message>
        <source>Change draft %@</source>
        <translation>Alterar o rascunho %@</translation>
    </message>
    <message>
        <source>Change the brand “%@”</source>
        <translation>Alterar a marca “%@”</translation>
    </message>
    <message>
        <source>Change the holding “%@”</source>
        <translation>Alterar a posição “%@”</translation>
    </message>
    <message>
        <source>Delete draft %@</source>
        <translation>Excluir o rascunho %@</translation>
    </message>
    <message>
        <source>Delete the brand “%@”</source>
        <translation>Excluir a marca “%@”</translation>
    </message>
    <message>
        <source>Import rule: “%@” goes to %@</source>
        <translation>Regra de importação: “%@” vai para %@</translation>
    </message>
    <message>
        <source>Import trades from %@</source>
        <translation>Importar operações de %@</translation>
    </message>
    <message>
        <source>Mark quote %@ declined</source>
        <translation>Marcar o orçamento %@ como recusado</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed with nothing to pay</source>
        <translation>Marcar a declaração de %@ desde %@ como entregue, sem nada a pagar</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, not paid yet</source>
        <translation>Marcar a declaração de %@ desde %@ como entregue, ainda não paga</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, paid by %@</source>
        <translation>Marcar a declaração de %@ desde %@ como entregue, paga por %@</translation>
    </message>
    <message>
        <source>Move %@ from %@ to %@</source>
        <translation>Mover %@ de %@ para %@</translation>
    </message>
    <message>
        <source>Pay the %@ return from %@ from %@</source>
        <translation>Pagar a declaração de %@ desde %@ com %@</translation>
    </message>
    <message>
        <source>Pay %@ on the %@ return from %@ from %@</source>
        <translation>Pagar %@ da declaração de %@ desde %@ com %@</translation>
    </message>
    <message>
        <source>Record a fee of %@ on %@</source>
        <translation>Registrar uma tarifa de %@ em %@</translation>
    </message>
    <message>
        <source>Record a payment of %@ on %@</source>
        <translation>Registrar um pagamento de %@ em %@</translation>
    </message>
    <message>
        <source>Record a refund of %@ on %@</source>
        <translation>Registrar um reembolso de %@ em %@</translation>
    </message>
    <message>
        <source>Record income of %@ from %@</source>
        <translation>Registrar receita de %@ proveniente de %@</translation>
    </message>
    <message>
        <source>Record the refund due on %@</source>
        <translation>Registrar o reembolso devido em %@</translation>
    </message>
    <message>
        <source>Remove a payment from %@</source>
        <translation>Remover um pagamento de %@</translation>
    </message>
    <message>
        <source>Remove the goal “%@”</source>
        <translation>Remover a meta “%@”</translation>
    </message>
    <message>
        <source>Remove the import rule “%@”</source>
        <translation>Remover a regra de importação “%@”</translation>
    </message>
    <message>
        <source>Remove the name “%@”</source>
        <translation>Remover o nome “%@”</translation>
    </message>
    <message>
        <source>Rename “%@” to “%@”</source>
        <translation>Renomear “%@” para “%@”</translation>
    </message>
    <message>
        <source>Reopen quote %@</source>
        <translation>Reabrir o orçamento %@</translation>
    </message>
    <message>
        <source>Revalue investments at %@ prices</source>
        <translation>Reavaliar investimentos a preços de %@</translation>
    </message>
    <message>
        <source>Revalue investments at today’s prices</source>
        <translation>Reavaliar investimentos a preços de hoje</translation>
    </message>
    <message>
        <source>Save the goal “%@”</source>
        <translation>Salvar a meta “%@”</translation>
    </message>
    <message>
        <source>Save the recurring item “%@”</source>
        <translation>Salvar o item recorrente “%@”</translation>
    </message>
    <message>
        <source>Save the scenario “%@”</source>
        <translation>Salvar o cenário “%@”</translation>
    </message>
    <message>
        <source>Sell %@ %@ at %@</source>
        <translation>Vender %@ %@ a %@</translation>
    </message>
    <message numerus="yes">
        <source>Set prices for %@ holdings</source>
        <translation>
            <numerusform>Definir o preço de %@ posição</numerusform>
            <numerusform>Definir preços de %@ posições</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ on %@</source>
        <translation>Definir a taxa de %@ para %@ por %@ em %@</translation>
    </message>
    <message>
        <source>Turn quote %@ into an invoice</source>
        <translation>Converter o orçamento %@ em fatura</translation>
    </message>
    <message>
        <source>A backup was just made. Wait a moment and try again.</source>
        <translation>Um backup acabou de ser feito. Aguarde um momento e tente novamente.</translation>
    </message>
    <message>
        <source>Couldn’t save your changes. They’re kept here until a save works.</source>
        <translation>Não foi possível salvar as alterações. Elas ficam guardadas aqui até que uma gravação funcione.</translation>
    </message>
    <message>
        <source>Import trades from a CSV file</source>
        <translation>Importar operações de um arquivo CSV</translation>
    </message>
    <message>
        <source>Nothing used yet this month. Each provider and app you chat with shows here with its messages and costs.</source>
        <translation>Ainda nada foi usado este mês. Cada fornecedor e app com que conversa aparece aqui com as suas mensagens e custos.</translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ today</source>
        <translation>Definir hoje a taxa de %@ para %@ por %@</translation>
    </message>
    <message>
        <source>The service couldn’t be reached. Check the base URL and this computer’s internet connection, then try again.</source>
        <translation>Não foi possível acessar o serviço. Verifique o URL base e a conexão com a internet deste computador e tente novamente.</translation>
    </message>
    <message>
        <source>Bank code</source>
        <translation>Código do banco</translation>
    </message>
    <message>
        <source>Branch code</source>
        <translation>Código da agência</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@</source>
        <translation>Db %@ · Cr %@</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@, %@</source>
        <translation>Db %@ · Cr %@, %@</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Número de roteamento</translation>
    </message>
    <message>
        <source>Sort code</source>
        <translation>Código de classificação</translation>
    </message>
    <message>
        <source>Cost of sales</source>
        <translation>Custo das vendas</translation>
    </message>
    <message>
        <source>Long-term liabilities</source>
        <translation>Passivo não circulante</translation>
    </message>
    <message>
        <source>Operating income</source>
        <translation>Receitas operacionais</translation>
    </message>
    <message>
        <source>Other assets</source>
        <translation>Outros ativos</translation>
    </message>
    <message>
        <source>%@ has entries, so it can be archived but not deleted.</source>
        <translation>%@ tem lançamentos, por isso pode ser arquivado, mas não excluído.</translation>
    </message>
    <message>
        <source>%@ is posted. Posted entries can’t be edited or deleted.</source>
        <translation>%@ está contabilizado. Lançamentos contabilizados não podem ser editados nem excluídos.</translation>
    </message>
    <message>
        <source>Account code %@ is already used.</source>
        <translation>O código de conta %@ já está em uso.</translation>
    </message>
    <message>
        <source>%@ can’t be the payables account bills post to.</source>
        <translation>%@ não pode ser a conta de fornecedores em que as faturas de fornecedores são lançadas.</translation>
    </message>
    <message>
        <source>%@ can’t be the receivables account invoices post to.</source>
        <translation>%@ não pode ser a conta de clientes onde as faturas são lançadas.</translation>
    </message>
    <message>
        <source>%@ can’t be where exchange gains and losses are booked.</source>
        <translation>%@ não pode ser a conta onde são lançados os ganhos e perdas cambiais.</translation>
    </message>
    <message>
        <source>%@ can’t be your only bank account.</source>
        <translation>%@ não pode ser a sua única conta bancária.</translation>
    </message>
    <message>
        <source>%@ is the payables account bills post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ é a conta de fornecedores em que as faturas de fornecedores são lançadas, por isso não pode ser excluída, arquivada nem mudada para outro tipo. Escolha primeiro outra conta para esta função no formulário da conta.</translation>
    </message>
    <message>
        <source>%@ is the receivables account invoices post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ é a conta de clientes onde as faturas são lançadas, por isso não pode ser excluída, arquivada nem mudada para outro tipo. Escolha primeiro outra conta para esta função no formulário da conta.</translation>
    </message>
    <message>
        <source>%@ is where exchange gains and losses are booked, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ é a conta onde são lançados os ganhos e perdas cambiais, por isso não pode ser excluída, arquivada nem mudada para outro tipo. Escolha primeiro outra conta para esta função no formulário da conta.</translation>
    </message>
    <message>
        <source>%@ is your only bank account, so it can’t be deleted, archived or changed to another type. Add another bank account first.</source>
        <translation>%@ é a sua única conta bancária, por isso não pode ser excluída, arquivada nem mudada para outro tipo. Adicione primeiro outra conta bancária.</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ price is %1$ld days old</source>
        <translation>
            <numerusform>O preço de %2$@ tem %1$ld dia</numerusform>
            <numerusform>O preço de %2$@ tem %1$ld dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries against the statement</source>
        <translation>
            <numerusform>%2$@ marcou %1$ld lançamento de acordo com o extrato</numerusform>
            <numerusform>%2$@ marcou %1$ld lançamentos de acordo com o extrato</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries that match %3$@</source>
        <translation>
            <numerusform>%2$@ marcou %1$ld lançamento que corresponde a %3$@</numerusform>
            <numerusform>%2$@ marcou %1$ld lançamentos que correspondem a %3$@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Due %2$@ · %1$ld days late</source>
        <translation>
            <numerusform>Vence %2$@ · %1$ld dia de atraso</numerusform>
            <numerusform>Vence %2$@ · %1$ld dias de atraso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reached on %2$@, %1$ld days before the deadline. It has stayed there since.</source>
        <translation>
            <numerusform>Atingida em %2$@, %1$ld dia antes do prazo. Continua lá desde então.</numerusform>
            <numerusform>Atingida em %2$@, %1$ld dias antes do prazo. Continua lá desde então.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use %2$@ · reads %1$ld rows</source>
        <translation>
            <numerusform>Usar %2$@ · lê %1$ld linha</numerusform>
            <numerusform>Usar %2$@ · lê %1$ld linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your saved choices for %2$@ read 0 of %1$ld rows</source>
        <translation>
            <numerusform>Suas escolhas salvas para %2$@ leem 0 de %1$ld linha</numerusform>
            <numerusform>Suas escolhas salvas para %2$@ leem 0 de %1$ld linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%2$@” is already used by %1$ld holdings: the two become one.</source>
        <translation>
            <numerusform>“%2$@” já é usado por %1$ld posição: as duas viram uma.</numerusform>
            <numerusform>“%2$@” já é usado por %1$ld posições: as duas viram uma.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offset account</source>
        <translation>Conta de contrapartida</translation>
    </message>
    <message>
        <source>%ld pt</source>
        <translation>%ld pt</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in %@, and Kelvo adds the rest.</source>
        <translation>Verifique o URL base. Normalmente termina em %@ e o Kelvo acrescenta o resto.</translation>
    </message>
    <message>
        <source>Kelvo adds %@ and %@ to it.</source>
        <translation>O Kelvo acrescenta %@ e %@.</translation>
    </message>
    <message numerus="yes">
        <source>days [terms]</source>
        <translation>
            <numerusform>dia</numerusform>
            <numerusform>dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld contacts</source>
        <translation>
            <numerusform>%2$ld de %1$ld contato</numerusform>
            <numerusform>%2$ld de %1$ld contatos</numerusform>
        </translation>
    </message>
    <message>
        <source>Void [void button]</source>
        <translation>Anular</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ coins</source>
        <translation>
            <numerusform>%2$@ moeda</numerusform>
            <numerusform>%2$@ moedas</numerusform>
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
            <numerusform>%2$@ imóvel</numerusform>
            <numerusform>%2$@ imóveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ shares</source>
        <translation>
            <numerusform>%2$@ ação</numerusform>
            <numerusform>%2$@ ações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ units</source>
        <translation>
            <numerusform>%2$@ cota</numerusform>
            <numerusform>%2$@ cotas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ldM</source>
        <translation>
            <numerusform>%ld m</numerusform>
            <numerusform>%ld m</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>days [unit]</source>
        <translation>
            <numerusform>dia</numerusform>
            <numerusform>dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>months [unit]</source>
        <translation>
            <numerusform>mês</numerusform>
            <numerusform>meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>weeks [unit]</source>
        <translation>
            <numerusform>semana</numerusform>
            <numerusform>semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>years [unit]</source>
        <translation>
            <numerusform>ano</numerusform>
            <numerusform>anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… last %2$@ · %1$ld runs</source>
        <translation>
            <numerusform>… última %2$@ · %1$ld execução</numerusform>
            <numerusform>… última %2$@ · %1$ld execuções</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld changes on</source>
        <translation>
            <numerusform>%2$ld de %1$ld alteração ativa</numerusform>
            <numerusform>%2$ld de %1$ld alterações ativas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %2$ld due from %1$ld items</source>
        <translation>
            <numerusform>Criar %2$ld vencidos de %1$ld item</numerusform>
            <numerusform>Criar %2$ld vencidos de %1$ld itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Split · %@ %@</source>
        <translation>Dividido · %@ %@</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in %@, or post an adjustment in an open month.</source>
        <translation>Livros fechados até %@. Estas linhas não podem mudar. Para corrigir uma, reabra o período em %@, ou lance um ajuste em um mês aberto.</translation>
    </message>
    <message>
        <source>Fiscal year %@ · %@</source>
        <translation>Exercício %@ · %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld accounts match · %3$ld hidden</source>
        <translation>
            <numerusform>%2$ld de %1$ld conta corresponde · %3$ld ocultas</numerusform>
            <numerusform>%2$ld de %1$ld contas correspondem · %3$ld ocultas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries</source>
        <translation>
            <numerusform>%2$ld de %1$ld lançamento</numerusform>
            <numerusform>%2$ld de %1$ld lançamentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld lines match “%3$@”</source>
        <translation>
            <numerusform>%2$ld de %1$ld linha corresponde a “%3$@”</numerusform>
            <numerusform>%2$ld de %1$ld linhas correspondem a “%3$@”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ only holds %1$ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>%2$@ só contém 1 lançamento anulado. Não conta nos saldos e continua visível, riscado, em Transações (Mostrar anulados).</numerusform>
            <numerusform>%2$@ só contém %1$ld lançamentos anulados. Não contam nos saldos e continuam visíveis, riscados, em Transações (Mostrar anulados).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ is waiting for you: %1$ld changes</source>
        <translation>
            <numerusform>%2$@ está esperando por você: %1$ld alteração</numerusform>
            <numerusform>%2$@ está esperando por você: %1$ld alterações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ made %1$ld changes</source>
        <translation>
            <numerusform>%2$@ fez %1$ld alteração</numerusform>
            <numerusform>%2$@ fez %1$ld alterações</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ per %@ [rate]</source>
        <translation>%@ por %@</translation>
    </message>
    <message>
        <source>Spending on one account</source>
        <translation>Gastos em uma conta</translation>
    </message>
    <message>
        <source>“%@”</source>
        <translation>“%@”</translation>
    </message>
    <message>
        <source>Cash and bank</source>
        <translation>Caixa e bancos</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Cartões de crédito</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more</source>
        <translation>
            <numerusform>+%ld mais</numerusform>
            <numerusform>+%ld mais</numerusform>
        </translation>
    </message>
    <message>
        <source>The invoice for %@ is ready as a draft</source>
        <translation>A fatura para %@ está pronta como rascunho</translation>
    </message>
    <message>
        <source>The invoice is ready as a draft</source>
        <translation>A fatura está pronta como rascunho</translation>
    </message>
    <message>
        <source>Accepted · became a draft invoice</source>
        <translation>Aceito · virou um rascunho de fatura</translation>
    </message>
    <message>
        <source>turned into a draft invoice</source>
        <translation>convertido em um rascunho de fatura</translation>
    </message>
    <message>
        <source>A tax rate must be between 0 and 100 percent.</source>
        <translation>A alíquota deve estar entre 0 e 100 por cento.</translation>
    </message>
    <message>
        <source>Tax code %@ is already used.</source>
        <translation>O código de imposto %@ já está em uso.</translation>
    </message>
    <message>
        <source>Statement layouts</source>
        <translation>Formatos de extratos</translation>
    </message>
    <message>
        <source>Trade file layouts</source>
        <translation>Formatos de arquivos de operações</translation>
    </message>
    <message>
        <source>CSV and Excel files</source>
        <translation>Arquivos CSV e Excel</translation>
    </message>
    <message>
        <source>the budget for %@</source>
        <translation>orçamento de %@</translation>
    </message>
    <message>
        <source>Approval of “%@”</source>
        <translation>Aprovação de “%@”</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it no longer holds books. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Outro programa alterou “%@” no disco, e ele não contém mais livros. Suas alterações estão guardadas aqui: salve-as com outro nome em Exportar uma cópia.</translation>
    </message>
    <message>
        <source>Uses %@ through %@. What it reads from these books is sent there.</source>
        <translation>Usa %@ por meio de %@. O que ele lê destes livros é enviado para lá.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Enter a limit above zero.</source>
        <translation>Insira um limite acima de zero.</translation>
    </message>
    <message>
        <source>Waiting for the keyring. If it asks for its password, type it there.</source>
        <translation>Aguardando o chaveiro. Se ele pedir a senha, digite-a lá.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>This picture file is incomplete: it ends before the picture does. Choose the whole file of your logo.</source>
        <translation>Este arquivo de imagem está incompleto: termina antes da imagem. Escolha o arquivo completo do seu logotipo.</translation>
    </message>
    <message>
        <source>Undoing would remove %1$@, which %2$@ still uses. Change or undo %2$@ first.</source>
        <translation>Desfazer removeria %1$@, que %2$@ ainda usa. Altere ou desfaça %2$@ primeiro.</translation>
    </message>
    <message>
        <source>%@ is now the number of another record. Undoing this would give two records the same number.</source>
        <translation>%@ é agora o número de outro registro. Desfazer isto daria o mesmo número a dois registros.</translation>
    </message>
    <message>
        <source>Restored the backup of %@</source>
        <translation>Backup de %@ restaurado</translation>
    </message>
    <message>
        <source>Restored a backup</source>
        <translation>Um backup restaurado</translation>
    </message>
    <message>
        <source>Add an Accounts Payable account to the chart to save a repeating bill.</source>
        <translation>Adicione uma conta de Contas a pagar ao plano de contas para salvar uma fatura de fornecedor recorrente.</translation>
    </message>
    <message>
        <source>Add an Accounts Receivable account to the chart to save a repeating invoice.</source>
        <translation>Adicione uma conta de Contas a receber ao plano de contas para salvar uma fatura recorrente.</translation>
    </message>
    <message>
        <source>%@ has trades, so its type and currency can’t change.</source>
        <translation>%@ tem operações, por isso o tipo e a moeda não podem mudar.</translation>
    </message>
    <message>
        <source>It was deleted while this editor was open, so nothing was saved.</source>
        <translation>Foi excluído enquanto este editor estava aberto, por isso nada foi salvo.</translation>
    </message>
    <message>
        <source>That account already has a limit.</source>
        <translation>Essa conta já tem um limite.</translation>
    </message>
    <message>
        <source>A file of that name is already beside the PDF. The tax lines CSV takes its place.</source>
        <translation>Já existe um arquivo com esse nome ao lado do PDF. O CSV das linhas de imposto fica no lugar dele.</translation>
    </message>
    <message>
        <source>Plain text: the password protects the PDF only</source>
        <translation>Texto simples: a senha protege apenas o PDF</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace “%@”?</source>
        <translation>Substituir “%@”?</translation>
    </message>
    <message>
        <source>This tax return was deleted, so there is nothing to export.</source>
        <translation>Esta declaração foi excluída, por isso não há nada para exportar.</translation>
    </message>
    <message numerus="yes">
        <source>Run %ld recurring items due by today?</source>
        <translation>
            <numerusform>Executar %ld item recorrente vencido até hoje?</numerusform>
            <numerusform>Executar %ld itens recorrentes vencidos até hoje?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld are posted or issued at once; the rest become drafts.</source>
        <translation>
            <numerusform>%ld é lançado ou emitido na hora; os demais viram rascunhos.</numerusform>
            <numerusform>%ld são lançados ou emitidos na hora; os demais viram rascunhos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %ld are posted or issued at once.</source>
        <translation>
            <numerusform>Ele é lançado ou emitido na hora.</numerusform>
            <numerusform>Todos os %ld são lançados ou emitidos na hora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %ld items</source>
        <translation>
            <numerusform>Executar %ld item</numerusform>
            <numerusform>Executar %ld itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ pts vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ pts vs %1$ld mês anterior</numerusform>
            <numerusform>%2$@ pts vs %1$ld meses anteriores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ vs %1$ld mês anterior</numerusform>
            <numerusform>%2$@ vs %1$ld meses anteriores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld-mo avg</source>
        <translation>
            <numerusform>Média %ld mês</numerusform>
            <numerusform>Média %ld meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm in Transactions</source>
        <translation>
            <numerusform>%ld rascunho de lançamento para confirmar em Transações</numerusform>
            <numerusform>%ld rascunhos de lançamento para confirmar em Transações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded now</source>
        <translation>
            <numerusform>%ld lançamento registrado agora</numerusform>
            <numerusform>%ld lançamentos registrados agora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices issued</source>
        <translation>
            <numerusform>%ld fatura emitida</numerusform>
            <numerusform>%ld faturas emitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld bills entered</source>
        <translation>
            <numerusform>%ld fatura de fornecedor lançada</numerusform>
            <numerusform>%ld faturas de fornecedores lançadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices or bills</source>
        <translation>
            <numerusform>%ld rascunho de fatura ou fatura de fornecedor</numerusform>
            <numerusform>%ld rascunhos de faturas ou faturas de fornecedores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>
            <numerusform>%ld lançamento usa esta conta (saldo %@), por isso não pode ser excluída. Arquive-a em vez disso: o histórico continua nos seus relatórios.</numerusform>
            <numerusform>%ld lançamentos usam esta conta (saldo %@), por isso não pode ser excluída. Arquive-a em vez disso: o histórico continua nos seus relatórios.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries are on this statement.</source>
        <translation>
            <numerusform>%2$ld de %1$ld lançamento está neste extrato.</numerusform>
            <numerusform>%2$ld de %1$ld lançamentos estão neste extrato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld months</source>
        <translation>
            <numerusform>%2$ld de %1$ld mês</numerusform>
            <numerusform>%2$ld de %1$ld meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>
            <numerusform>%ld linha do extrato não tem lançamento (%@). Está no resumo, pronta para adicionar.</numerusform>
            <numerusform>%ld linhas do extrato não têm lançamento (%@). Estão no resumo, prontas para adicionar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@. Prices aren’t listed there: add them so costs and the monthly limit work.</source>
        <translation>
            <numerusform>Foi encontrado %ld modelo em %@. Os preços não estão listados: adicione-os para que os custos e o limite mensal funcionem.</numerusform>
            <numerusform>Foram encontrados %ld modelos em %@. Os preços não estão listados: adicione-os para que os custos e o limite mensal funcionem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found dates, descriptions and amounts in %2$ld of %1$ld rows</source>
        <translation>
            <numerusform>Foram encontradas datas, descrições e valores em %2$ld de %1$ld linha</numerusform>
            <numerusform>Foram encontradas datas, descrições e valores em %2$ld de %1$ld linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not listed: %ld holdings valued at cost (%@).</source>
        <translation>
            <numerusform>Não listada: %ld posição avaliada ao custo (%@).</numerusform>
            <numerusform>Não listadas: %ld posições avaliadas ao custo (%@).</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Seções dos ajustes</translation>
    </message>
    <message>
        <source>Discard your changes?</source>
        <translation>Descartar suas alterações?</translation>
    </message>
    <message>
        <source>What you typed hasn’t been saved.</source>
        <translation>O que você digitou não foi salvo.</translation>
    </message>
    <message>
        <source>Type the payment terms as a whole number of days.</source>
        <translation>Digite as condições de pagamento como um número inteiro de dias.</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ quote is written %@, not %@.</source>
        <translation>%@ fixa os separadores de todas as suas faturas, por isso este orçamento em %@ é escrito %@, não %@.</translation>
    </message>
    <message>
        <source>This quote is in %@ and %@, so amounts are written %@.</source>
        <translation>Este orçamento está em %@ e %@, por isso os valores são escritos %@.</translation>
    </message>
    <message>
        <source>Rate [exchange]</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Nothing was held to sell then. Is a buy missing from the file?</source>
        <translation>Não havia nada para vender na época. Falta uma compra no arquivo?</translation>
    </message>
    <message>
        <source>Nothing held to sell on this date</source>
        <translation>Não há nada para vender nesta data</translation>
    </message>
    <message>
        <source>Could not read the details of the file “%@”: %@.</source>
        <translation>Não foi possível ler os detalhes do arquivo “%@”: %@.</translation>
    </message>
    <message>
        <source>Could not read the file “%@”: %@.</source>
        <translation>Não foi possível ler o arquivo “%@”: %@.</translation>
    </message>
    <message>
        <source>Could not write the file “%@”: %@.</source>
        <translation>Não foi possível gravar o arquivo “%@”: %@.</translation>
    </message>
    <message>
        <source>a part of its path is a file, not a folder</source>
        <translation>uma parte do caminho é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>another program changed it while it was being read. Try again</source>
        <translation>outro programa o alterou enquanto era lido. Tente novamente</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is a folder, a pipe or a device, not a file, so it was not read</source>
        <translation>é uma pasta, um pipe ou um dispositivo, não um arquivo, por isso não foi lido</translation>
    </message>
    <message>
        <source>it is larger than this program can read</source>
        <translation>é maior do que este programa consegue ler</translation>
    </message>
    <message>
        <source>no space is left on the disk</source>
        <translation>não há mais espaço no disco</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>esse arquivo ou pasta não existe</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>Connected, but the model can’t use tools</source>
        <translation>Conectado, mas o modelo não consegue usar ferramentas</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@. No tools, no other data from your books.</source>
        <translation>Apenas os números e o período deste relatório, enviados a %@. Sem ferramentas, sem outros dados dos seus livros.</translation>
    </message>
    <message numerus="yes">
        <source>Connected · tools work · %ld models found</source>
        <translation>
            <numerusform>Conectado · as ferramentas funcionam · %ld modelo encontrado</numerusform>
            <numerusform>Conectado · as ferramentas funcionam · %ld modelos encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>turn on its lock</source>
        <translation>ativar o seu bloqueio</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · filed</source>
        <translation>Prazo fiscal · %@ · declarada</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · paid</source>
        <translation>Prazo fiscal · %@ · paga</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · part paid</source>
        <translation>Prazo fiscal · %@ · paga em parte</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · refunded</source>
        <translation>Prazo fiscal · %@ · reembolsada</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Cenário</translation>
    </message>
    <message>
        <source>Your forecast with “%@” applied, for the next 12 months.</source>
        <translation>Sua previsão com “%@” aplicado, para os próximos 12 meses.</translation>
    </message>
    <message>
        <source>Enter an exchange rate above zero.</source>
        <translation>Insira uma taxa de câmbio acima de zero.</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are balance or total lines and will be skipped: %@</source>
        <translation>
            <numerusform>%ld linha é uma linha de saldo ou total e será ignorada: %@</numerusform>
            <numerusform>%ld linhas são linhas de saldo ou total e serão ignoradas: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are not booked yet and will be skipped: %@</source>
        <translation>
            <numerusform>%ld linha ainda não foi lançada e será ignorada: %@</numerusform>
            <numerusform>%ld linhas ainda não foram lançadas e serão ignoradas: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have an amount of 0.00 and will be skipped: %@</source>
        <translation>
            <numerusform>%ld linha tem um valor de 0,00 e será ignorada: %@</numerusform>
            <numerusform>%ld linhas têm um valor de 0,00 e serão ignoradas: %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Bag</source>
        <translation>Bolsa</translation>
    </message>
    <message>
        <source>Briefcase</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Edifício</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Cup and saucer</source>
        <translation>Xícara e pires</translation>
    </message>
    <message>
        <source>Delivery truck</source>
        <translation>Caminhão de entrega</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globo</translation>
    </message>
    <message>
        <source>Graduation cap</source>
        <translation>Capelo</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Lightning bolt</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Music note</source>
        <translation>Nota musical</translation>
    </message>
    <message>
        <source>Paint palette</source>
        <translation>Paleta de tintas</translation>
    </message>
    <message>
        <source>Paper plane</source>
        <translation>Avião de papel</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Tesoura</translation>
    </message>
    <message>
        <source>Shop front</source>
        <translation>Fachada de loja</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>Stethoscope</source>
        <translation>Estetoscópio</translation>
    </message>
    <message>
        <source>When the description contains</source>
        <translation>Quando a descrição contém</translation>
    </message>
    <message>
        <source>Wrench</source>
        <translation>Chave inglesa</translation>
    </message>
    <message>
        <source>Year: %@</source>
        <translation>Ano: %@</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Não importada</translation>
    </message>
    <message>
        <source>The statement through %@ is already reconciled. Start a statement that ends after it, or reopen that one.</source>
        <translation>O extrato até %@ já está conciliado. Comece um extrato que termine depois dele ou reabra esse.</translation>
    </message>
    <message>
        <source>Changed the reconciliation of %@ to %@</source>
        <translation>Alterou a conciliação de %@ até %@</translation>
    </message>
    <message>
        <source>Changed the tax return for %@</source>
        <translation>Alterou a declaração fiscal de %@</translation>
    </message>
    <message>
        <source>Filed the tax return for %@</source>
        <translation>Entregou a declaração fiscal de %@</translation>
    </message>
    <message>
        <source>Finished on</source>
        <translation>Concluída em</translation>
    </message>
    <message>
        <source>Reconciled %@ to %@</source>
        <translation>Conciliou %@ até %@</translation>
    </message>
    <message>
        <source>Removed the filing of the tax return for %@</source>
        <translation>Removeu a entrega da declaração fiscal de %@</translation>
    </message>
    <message>
        <source>Removed the reconciliation of %@ to %@</source>
        <translation>Removeu a conciliação de %@ até %@</translation>
    </message>
    <message>
        <source>Reopened the reconciliation of %@ to %@</source>
        <translation>Reabriu a conciliação de %@ até %@</translation>
    </message>
    <message>
        <source>Started reconciling %@ to %@</source>
        <translation>Começou a conciliar %@ até %@</translation>
    </message>
    <message>
        <source>Statement date</source>
        <translation>Data do extrato</translation>
    </message>
    <message>
        <source>Ticked lines</source>
        <translation>Linhas marcadas</translation>
    </message>
    <message>
        <source>Ticked lines in the reconciliation of %@ to %@</source>
        <translation>Marcou linhas na conciliação de %@ até %@</translation>
    </message>
    <message>
        <source>Unticked lines in the reconciliation of %@ to %@</source>
        <translation>Desmarcou linhas na conciliação de %@ até %@</translation>
    </message>
    <message>
        <source>a bank account</source>
        <translation>uma conta bancária</translation>
    </message>
    <message numerus="yes">
        <source>Imported %ld entries from %@</source>
        <translation>
            <numerusform>Importou %ld lançamento de %@</numerusform>
            <numerusform>Importou %ld lançamentos de %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Azul-claro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>A secure connection couldn’t be made: the service’s certificate isn’t trusted on this computer, or something on the network is in the way.</source>
        <translation>Não foi possível estabelecer uma conexão segura: o certificado do serviço não é confiável neste computador, ou algo na rede está atrapalhando.</translation>
    </message>
    <message>
        <source>That address isn’t valid. It should start with https:// (or http:// on this computer).</source>
        <translation>Esse endereço não é válido. Ele deve começar com https:// (ou http:// neste computador).</translation>
    </message>
    <message>
        <source>The connection broke off before the service answered. Check this computer’s internet connection, then try again.</source>
        <translation>A conexão caiu antes de o serviço responder. Verifique a conexão com a internet deste computador e tente novamente.</translation>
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
        <translation>Crescimento</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoal</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>Espaço de &amp;trabalho</translation>
    </message>
    <message>
        <source>&amp;Agent</source>
        <translation>A&amp;gente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>%@ can connect this time. Ask it to try again.</source>
        <translation>%@ pode se conectar desta vez. Peça para tentar novamente.</translation>
    </message>
    <message>
        <source>Allow this connection</source>
        <translation>Permitir esta conexão</translation>
    </message>
    <message>
        <source>Can’t be recognised</source>
        <translation>Não pode ser reconhecido</translation>
    </message>
    <message>
        <source>Kelvo can’t tell which program this is, so it can’t remember your answer. Allow it only if you just started it yourself.</source>
        <translation>O Kelvo não consegue saber que programa é este, por isso não pode lembrar sua resposta. Permita apenas se você acabou de iniciá-lo.</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>Executado por</translation>
    </message>
    <message>
        <source>This program changed since you allowed it. Allow it only if you just updated it.</source>
        <translation>Este programa mudou desde que você o permitiu. Permita apenas se você acabou de atualizá-lo.</translation>
    </message>
    <message>
        <source>Return %@ to draft?</source>
        <translation>Voltar %@ para rascunho?</translation>
    </message>
    <message>
        <source>Undoing makes it a draft again, so it no longer counts in the books. To keep a trace, void it instead.</source>
        <translation>Desfazer o transforma em rascunho de novo, e ele deixa de contar nos livros. Para manter um registro, anule-o em vez disso.</translation>
    </message>
    <message>
        <source>Return to draft</source>
        <translation>Voltar para rascunho</translation>
    </message>
    <message>
        <source>Issued credit note %@ on %@</source>
        <translation>Nota de crédito %@ emitida sobre %@</translation>
    </message>
    <message>
        <source>Issued credit note %@</source>
        <translation>Nota de crédito %@ emitida</translation>
    </message>
    <message>
        <source>Finished on %@</source>
        <translation>Concluída em %@</translation>
    </message>
    <message>
        <source>Already held</source>
        <translation>Já mantido</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Desdobramento</translation>
    </message>
    <message>
        <source>Revaluation</source>
        <translation>Reavaliação</translation>
    </message>
    <message>
        <source>Pick an end date after %@</source>
        <translation>Escolha uma data final depois de %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld ticked by you</source>
        <translation>
            <numerusform>%ld marcado por você</numerusform>
            <numerusform>%ld marcados por você</numerusform>
        </translation>
    </message>
    <message>
        <source>Scale: %@</source>
        <translation>Escala: %@</translation>
    </message>
    <message>
        <source>Your answer holds for this connection only. Kelvo asks again the next time this program connects.</source>
        <translation>Sua resposta vale apenas para esta conexão. O Kelvo pergunta de novo na próxima vez que este programa se conectar.</translation>
    </message>
    <message>
        <source>Another line asks for a rule for “%@” with %@. Only this one is saved.</source>
        <translation>Outra linha pede uma regra para “%@” com %@. Só esta é salva.</translation>
    </message>
    <message>
        <source>Include [statement line]</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>The rule for “%@” is saved from another line, with %@. Tick this one to save it instead.</source>
        <translation>A regra para “%@” é salva a partir de outra linha, com %@. Marque esta para salvá-la no lugar.</translation>
    </message>
    <message>
        <source>Your rules already have “%@”, with %@. It stays as it is.</source>
        <translation>Suas regras já têm “%@”, com %@. Ela fica como está.</translation>
    </message>
    <message>
        <source>%@ stopped answering at %@ before it replied. Check that it’s still running, then try again.</source>
        <translation>%1$@ deixou de responder em %2$@ antes de dar resposta. Verifique se ainda está em execução e tente novamente.</translation>
    </message>
    <message>
        <source>Nothing answers at %@. Check that %@ is running and its server is started, then try again.</source>
        <translation>Nada responde em %1$@. Verifique se o %2$@ está em execução e se o servidor foi iniciado e tente novamente.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it no longer holds books.</source>
        <translation>Outro programa alterou “%@”, e ele não contém mais livros.</translation>
    </message>
    <message>
        <source>Another program keeps changing “%@”. Try again in a moment.</source>
        <translation>Outro programa continua alterando “%@”. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”.</source>
        <translation>Outro programa colocou outros livros em “%@”.</translation>
    </message>
    <message>
        <source>Recorded a payment on the tax return for %@</source>
        <translation>Registrou um pagamento na declaração fiscal de %@</translation>
    </message>
    <message>
        <source>Recorded a refund on the tax return for %@</source>
        <translation>Registrou um reembolso na declaração fiscal de %@</translation>
    </message>
    <message>
        <source>Reconciliation of %@ to %@</source>
        <translation>Conciliação de %@ até %@</translation>
    </message>
    <message>
        <source>the reconciliation of %@ to %@</source>
        <translation>a conciliação de %@ até %@</translation>
    </message>
    <message>
        <source>Tax return for %@</source>
        <translation>Declaração fiscal de %@</translation>
    </message>
    <message>
        <source>the tax return for %@</source>
        <translation>a declaração fiscal de %@</translation>
    </message>
    <message>
        <source>Budget for %@</source>
        <translation>Orçamento de %@</translation>
    </message>
    <message>
        <source>%@ credited of %@</source>
        <translation>%@ creditado de %@</translation>
    </message>
    <message>
        <source>%@ received and %@ credited of %@</source>
        <translation>%@ recebido e %@ creditado de %@</translation>
    </message>
    <message>
        <source>%@ paid and %@ credited of %@</source>
        <translation>%@ pago e %@ creditado de %@</translation>
    </message>
    <message>
        <source>Part credited</source>
        <translation>Creditada em parte</translation>
    </message>
    <message>
        <source>Months: %@</source>
        <translation>Meses: %@</translation>
    </message>
    <message>
        <source>current step</source>
        <translation>passo atual</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>por fazer</translation>
    </message>
    <message>
        <source>next</source>
        <translation>a seguir</translation>
    </message>
    <message>
        <source>Paid %@ [money in]</source>
        <translation>Recebida em %@</translation>
    </message>
    <message>
        <source>Paid [invoices tab]</source>
        <translation>Recebidas</translation>
    </message>
    <message>
        <source>Paid [money in]</source>
        <translation>Recebida</translation>
    </message>
    <message>
        <source>Paid in full [money in]</source>
        <translation>Recebida integralmente</translation>
    </message>
    <message>
        <source>Paid in full on %@ [money in]</source>
        <translation>Recebida integralmente em %@</translation>
    </message>
    <message>
        <source>Paid last 30 days [money in]</source>
        <translation>Recebido nos últimos 30 dias</translation>
    </message>
    <message>
        <source>Part paid [money in]</source>
        <translation>Recebida em parte</translation>
    </message>
    <message>
        <source>Record payment [money in]</source>
        <translation>Registrar recebimento</translation>
    </message>
    <message>
        <source>Record payment… [money in]</source>
        <translation>Registrar recebimento…</translation>
    </message>
    <message>
        <source>Recorded a payment on %@ [money in]</source>
        <translation>Recebimento registrado em %@</translation>
    </message>
    <message>
        <source>Sales [holdings sold]</source>
        <translation>Vendas</translation>
    </message>
    <message>
        <source>Sales tax [tax style]</source>
        <translation>Imposto sobre vendas</translation>
    </message>
    <message>
        <source>Unpaid [invoices tab]</source>
        <translation>A receber</translation>
    </message>
    <message>
        <source>Left after this payment [money in]</source>
        <translation>Restante após este recebimento</translation>
    </message>
    <message>
        <source>Marks %@ paid [money in]</source>
        <translation>Marca %@ como recebida</translation>
    </message>
    <message>
        <source>No payments yet [money in]</source>
        <translation>Ainda não há recebimentos</translation>
    </message>
    <message>
        <source>Payments [money in]</source>
        <translation>Recebimentos</translation>
    </message>
    <message>
        <source>Payments and credits [money in]</source>
        <translation>Recebimentos e créditos</translation>
    </message>
    <message>
        <source>This payment [money in]</source>
        <translation>Este recebimento</translation>
    </message>
    <message>
        <source>paid in full [money in]</source>
        <translation>recebida integralmente</translation>
    </message>
    <message>
        <source>Input price · %@</source>
        <translation>Preço de entrada · %@</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Nome do modelo</translation>
    </message>
    <message>
        <source>Output price · %@</source>
        <translation>Preço de saída · %@</translation>
    </message>
    <message>
        <source>Investment income</source>
        <translation>Receitas de investimentos</translation>
    </message>
    <message>
        <source>Opening balance equity</source>
        <translation>Patrimônio líquido de abertura</translation>
    </message>
    <message>
        <source>Realized gains and losses</source>
        <translation>Ganhos e perdas realizados</translation>
    </message>
    <message>
        <source>Tax withheld on investment income</source>
        <translation>Imposto retido sobre receitas de investimentos</translation>
    </message>
    <message>
        <source>Unrealized gains and losses</source>
        <translation>Ganhos e perdas não realizados</translation>
    </message>
    <message>
        <source>Value [worth]</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>These books can only be read here: Kelvo can’t save in their folder. To change them, export a copy to a folder you can write to and open the copy.</source>
        <translation>Estes livros só podem ser lidos aqui: o Kelvo não consegue salvar na pasta deles. Para alterá-los, exporte uma cópia para uma pasta em que você possa gravar e abra a cópia.</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Attached file</source>
        <translation>Arquivo anexado</translation>
    </message>
    <message>
        <source>Attached to</source>
        <translation>Anexado a</translation>
    </message>
    <message>
        <source>Bill numbers</source>
        <translation>Números das faturas de fornecedor</translation>
    </message>
    <message>
        <source>Closing screen shown</source>
        <translation>Tela final exibida</translation>
    </message>
    <message>
        <source>Converted to</source>
        <translation>Convertido em</translation>
    </message>
    <message>
        <source>Count from the start</source>
        <translation>Contar a partir do início</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Prazo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Feito por</translation>
    </message>
    <message>
        <source>Drafted by</source>
        <translation>Redigido por</translation>
    </message>
    <message>
        <source>Drafted on</source>
        <translation>Redigido em</translation>
    </message>
    <message>
        <source>Entry numbers</source>
        <translation>Números dos lançamentos</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Taxa de câmbio</translation>
    </message>
    <message>
        <source>Files handed over</source>
        <translation>Arquivos entregues</translation>
    </message>
    <message>
        <source>Filing schedule</source>
        <translation>Periodicidade da declaração</translation>
    </message>
    <message>
        <source>Income tax paid</source>
        <translation>Imposto de renda pago</translation>
    </message>
    <message>
        <source>Income type</source>
        <translation>Tipo de rendimento</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Taxa de juros</translation>
    </message>
    <message>
        <source>Investment income account</source>
        <translation>Conta de receitas de investimentos</translation>
    </message>
    <message>
        <source>Invoice numbers</source>
        <translation>Números das faturas</translation>
    </message>
    <message>
        <source>Linked to an entry</source>
        <translation>Vinculado a um lançamento</translation>
    </message>
    <message>
        <source>Made through</source>
        <translation>Gerado até</translation>
    </message>
    <message>
        <source>Marked done</source>
        <translation>Marcados como feitos</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Número de vezes</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>Preparado por</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Preços</translation>
    </message>
    <message>
        <source>Quote status</source>
        <translation>Status do orçamento</translation>
    </message>
    <message>
        <source>Realized gains account</source>
        <translation>Conta de ganhos/perdas realizados</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Setup checklist</source>
        <translation>Lista de configuração</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Start again each year from</source>
        <translation>Recomeçar a cada ano a partir de</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Statement file</source>
        <translation>Arquivo do extrato</translation>
    </message>
    <message>
        <source>Tax account</source>
        <translation>Conta do imposto</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <translation>Alíquota</translation>
    </message>
    <message>
        <source>Times used</source>
        <translation>Vezes usada</translation>
    </message>
    <message>
        <source>Unmatched statement lines</source>
        <translation>Linhas do extrato não conciliadas</translation>
    </message>
    <message>
        <source>Unrealized gains account</source>
        <translation>Conta de ganhos/perdas não realizados</translation>
    </message>
    <message>
        <source>Value at the start</source>
        <translation>Valor no início</translation>
    </message>
    <message>
        <source>Value changes</source>
        <translation>Variações de valor</translation>
    </message>
    <message>
        <source>Withheld tax account</source>
        <translation>Conta de imposto retido</translation>
    </message>
    <message>
        <source>Bought %@ · %@</source>
        <translation>Compra de %@ · %@</translation>
    </message>
    <message>
        <source>Changed a trade of %@</source>
        <translation>Operação de %@ alterada</translation>
    </message>
    <message>
        <source>Recorded %@ held at the start · %@</source>
        <translation>Posição inicial de %@ registrada · %@</translation>
    </message>
    <message>
        <source>Recorded %@ in the reconciliation of %@ to %@</source>
        <translation>%@ registrado na conciliação de %@ até %@</translation>
    </message>
    <message>
        <source>Recorded a fee on %@</source>
        <translation>Taxa sobre %@ registrada</translation>
    </message>
    <message>
        <source>Recorded a split of %@</source>
        <translation>Desdobramento de %@ registrado</translation>
    </message>
    <message>
        <source>Recorded income from %@</source>
        <translation>Rendimento de %@ registrado</translation>
    </message>
    <message>
        <source>Removed a trade of %@</source>
        <translation>Operação de %@ removida</translation>
    </message>
    <message>
        <source>Sold %@ · %@</source>
        <translation>Venda de %@ · %@</translation>
    </message>
    <message>
        <source>a holding</source>
        <translation>uma posição</translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from recurring items</source>
        <translation>
            <numerusform>%ld criado a partir de itens recorrentes</numerusform>
            <numerusform>%ld criados a partir de itens recorrentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from the recurring item “%@”</source>
        <translation>
            <numerusform>%ld criado a partir do item recorrente “%@”</numerusform>
            <numerusform>%ld criados a partir do item recorrente “%@”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries in the reconciliation of %@ to %@</source>
        <translation>
            <numerusform>%ld lançamento registrado na conciliação de %@ até %@</numerusform>
            <numerusform>%ld lançamentos registrados na conciliação de %@ até %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ %@ per %@</source>
        <translation>%@ %@ por %@</translation>
    </message>
    <message>
        <source>From [month]</source>
        <translation>A partir de</translation>
    </message>
    <message>
        <source>Into [import]</source>
        <translation>Em</translation>
    </message>
    <message>
        <source>Total %@ [group]</source>
        <translation>Total %@</translation>
    </message>
    <message>
        <source>Change [difference]</source>
        <translation>Variação</translation>
    </message>
    <message>
        <source>Redid: %@</source>
        <translation>Refeito: %@</translation>
    </message>
    <message>
        <source>Other expenses [account group]</source>
        <translation>Despesas financeiras</translation>
    </message>
    <message>
        <source>Other income [account group]</source>
        <translation>Receitas financeiras</translation>
    </message>
    <message>
        <source>Added %@ [revaluation]</source>
        <translation>%@ adicionada</translation>
    </message>
    <message>
        <source>Changed %@ [accounts used by invoices and bills]</source>
        <translation>%@ alteradas</translation>
    </message>
    <message>
        <source>Changed %@ [business details]</source>
        <translation>%@ alterados</translation>
    </message>
    <message>
        <source>Changed %@ [closing date]</source>
        <translation>%@ alterada</translation>
    </message>
    <message>
        <source>Changed %@ [exchange rates]</source>
        <translation>%@ alteradas</translation>
    </message>
    <message>
        <source>Changed %@ [investment settings]</source>
        <translation>%@ alterados</translation>
    </message>
    <message>
        <source>Changed %@ [numbering]</source>
        <translation>%@ alterada</translation>
    </message>
    <message>
        <source>Changed %@ [revaluation]</source>
        <translation>%@ alterada</translation>
    </message>
    <message>
        <source>Changed %@ [setup checklist]</source>
        <translation>%@ alterada</translation>
    </message>
    <message>
        <source>Changed %@ [statement layouts]</source>
        <translation>%@ alterados</translation>
    </message>
    <message>
        <source>Changed %@ [tax settings]</source>
        <translation>%@ alterados</translation>
    </message>
    <message>
        <source>Changed %@ [trade file layouts]</source>
        <translation>%@ alterados</translation>
    </message>
    <message>
        <source>Changed %@ [workspace name]</source>
        <translation>%@ alterado</translation>
    </message>
    <message>
        <source>Removed %@ [revaluation]</source>
        <translation>%@ removida</translation>
    </message>
    <message>
        <source>Undone [a change]</source>
        <translation>Desfeita</translation>
    </message>
    <message>
        <source>%@ owed [a tax]</source>
        <translation>%@ a pagar</translation>
    </message>
    <message>
        <source>%@ statement</source>
        <translation>Extrato de %@</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: Kelvo may not write in its folder (a read-only disk or share, or a folder without write permission), so changes to these books can’t be saved. To change them, copy the file to a folder you can write to and open the copy.</source>
        <translation>O arquivo de livros “%@” só pode ser lido aqui: o Kelvo não pode gravar na pasta dele (um disco ou compartilhamento somente leitura, ou uma pasta sem permissão de gravação), então as alterações nestes livros não podem ser salvas. Para alterá-los, copie o arquivo para uma pasta em que você possa gravar e abra a cópia.</translation>
    </message>
    <message>
        <source>The books file “%@” is in use by another program. Nothing was read or written; try again in a moment.</source>
        <translation>O arquivo de livros “%@” está sendo usado por outro programa. Nada foi lido nem gravado; tente novamente em instantes.</translation>
    </message>
    <message>
        <source>The books file “%@” was changed by another program since Kelvo last read it. Your edits were not saved over those changes; open the file again to see them.</source>
        <translation>O arquivo de livros “%@” foi alterado por outro programa desde a última leitura do Kelvo. Suas edições não foram salvas por cima dessas alterações; abra o arquivo de novo para vê-las.</translation>
    </message>
    <message>
        <source>These books can only be read here</source>
        <translation>Estes livros só podem ser lidos aqui</translation>
    </message>
    <message>
        <source>These books were saved by a newer version of Kelvo. Update Kelvo to open them; nothing in the file was changed.</source>
        <translation>Estes livros foram salvos por uma versão mais recente do Kelvo. Atualize o Kelvo para abri-los; nada no arquivo foi alterado.</translation>
    </message>
    <message>
        <source>Income [investment income]</source>
        <translation>Rendimentos</translation>
    </message>
    <message>
        <source>Total income [investment income]</source>
        <translation>Total de rendimentos</translation>
    </message>
    <message>
        <source>A quantity such as %@ could be decimals or thousands, and no other number in the file shows which: those rows are left out.</source>
        <translation>Uma quantidade como %@ pode ser lida com casas decimais ou em milhares, e nenhum outro número do arquivo mostra qual: essas linhas ficam de fora.</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: the file is marked read-only, so changes to these books can’t be saved. To change them, allow writing to the file, or copy it to a folder you can write to and open the copy.</source>
        <translation>O arquivo de livros “%@” só pode ser lido aqui: o arquivo está marcado como somente leitura, então as alterações nestes livros não podem ser salvas. Para alterá-los, permita a gravação no arquivo ou copie-o para uma pasta em que você possa gravar e abra a cópia.</translation>
    </message>
    <message>
        <source>These books can only be read here: their file is marked read-only, so Kelvo can’t save it. To change them, export a copy and open the copy.</source>
        <translation>Estes livros só podem ser lidos aqui: o arquivo deles está marcado como somente leitura, então o Kelvo não consegue salvá-lo. Para alterá-los, exporte uma cópia e abra a cópia.</translation>
    </message>
    <message>
        <source>Kelvo’s own settings, kept on this computer. Books have settings of their own, shown once they are open.</source>
        <translation>As configurações do próprio Kelvo, guardadas neste computador. Os livros têm configurações próprias, exibidas assim que são abertos.</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Couldn’t open a mail program</source>
        <translation>Não foi possível abrir um programa de e-mail</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use, with this text:</source>
        <translation>Nenhum programa neste computador abre links de e-mail. Escreva para %@ no programa de e-mail que você usa, com este texto:</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use.</source>
        <translation>Nenhum programa neste computador abre links de e-mail. Escreva para %@ no programa de e-mail que você usa.</translation>
    </message>
    <message>
        <source>Issued as %@: %@ was taken meanwhile.</source>
        <translation>Emitida como %@: %@ foi usado nesse meio-tempo.</translation>
    </message>
    <message numerus="yes">
        <source>%ld open [money in]</source>
        <translation>
            <numerusform>%ld em aberto</numerusform>
            <numerusform>%ld em aberto</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ at %@ [price]</source>
        <translation>%@ a %@</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Only voided entries match “%@” on any date. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>Só lançamentos anulados correspondem a “%@”, em qualquer data. Continuam visíveis, riscados, e não contam nos totais nem nos saldos.</translation>
    </message>
    <message numerus="yes">
        <source>No program on this computer opens email links. Write these %ld emails from the mail program you use; “Copy all” gives each address with its text:</source>
        <translation>
            <numerusform>Nenhum programa neste computador abre links de e-mail. Escreva este e-mail no programa de e-mail que você usa; “Copiar tudo” dá o endereço com o seu texto:</numerusform>
            <numerusform>Nenhum programa neste computador abre links de e-mail. Escreva estes %ld e-mails no programa de e-mail que você usa; “Copiar tudo” dá cada endereço com o seu texto:</numerusform>
        </translation>
    </message>
    <message>
        <source>Open or start books first</source>
        <translation>Abra ou crie livros primeiro</translation>
    </message>
    <message numerus="yes">
        <source>%1$ld voided entries match “%2$@”. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>1 lançamento anulado corresponde a “%2$@”. Não conta nos saldos e continua visível, riscado, em Transações (Mostrar anulados).</numerusform>
            <numerusform>%1$ld lançamentos anulados correspondem a “%2$@”. Não contam nos saldos e continuam visíveis, riscados, em Transações (Mostrar anulados).</numerusform>
        </translation>
    </message>
    <message>
        <source>Liabilities + equity</source>
        <translation>Passivos + patrimônio líquido</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) reached %@ without a return, so it settled the oldest refund due on that account: %@ · %@.</source>
        <translation>%@ · %@ · %@ (%@) chegou a %@ sem declaração, por isso quitou o reembolso devido mais antigo dessa conta: %@ · %@.</translation>
    </message>
    <message>
        <source>It’s in History, refunded.</source>
        <translation>Está no Histórico, reembolsada.</translation>
    </message>
    <message>
        <source>It’s part refunded now.</source>
        <translation>Agora está reembolsada em parte.</translation>
    </message>
    <message>
        <source>This refund reached %@ without a return, so Kelvo applied it to the oldest refund due on that account.</source>
        <translation>Este reembolso chegou a %@ sem declaração, por isso o Kelvo aplicou-o ao reembolso devido mais antigo dessa conta.</translation>
    </message>
    <message>
        <source>Paid out as %@</source>
        <translation>Pago como %@</translation>
    </message>
    <message>
        <source>Received as %@</source>
        <translation>Recebido como %@</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Exported “%@”</source>
        <translation>“%@” exportado</translation>
    </message>
    <message>
        <source>A line’s discount must be a percentage up to 100% or an amount off the line to save.</source>
        <translation>O desconto de uma linha deve ser uma porcentagem de até 100% ou um valor a descontar da linha para salvar.</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ has %1$ld invoices, quotes or repeating invoices. Deleting it would change how they print, so only you can delete it, in Settings → Brands.</source>
        <translation>
            <numerusform>%2$@ aparece em %1$ld fatura, orçamento ou fatura recorrente. Excluí-la mudaria a forma como ela é impressa, por isso só você pode excluí-la, em Ajustes → Marcas.</numerusform>
            <numerusform>%2$@ aparece em %1$ld faturas, orçamentos ou faturas recorrentes. Excluí-la mudaria a forma como eles são impressos, por isso só você pode excluí-la, em Ajustes → Marcas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items and no operating cost this month.</source>
        <translation>
            <numerusform>%ld item recorrente e nenhuma despesa operacional este mês.</numerusform>
            <numerusform>%ld itens recorrentes e nenhuma despesa operacional este mês.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items cover %@ of %@’s operating cost.</source>
        <translation>
            <numerusform>%ld item recorrente cobre %@ das despesas operacionais de %@.</numerusform>
            <numerusform>%ld itens recorrentes cobrem %@ das despesas operacionais de %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Type %@</source>
        <translation>Digite o número como %@</translation>
    </message>
    <message>
        <source>Type %@ or %@</source>
        <translation>Digite %@ ou %@</translation>
    </message>
    <message>
        <source>since %@ [a month]</source>
        <translation>desde %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries [transactions]</source>
        <translation>
            <numerusform>%2$ld de %1$ld transação</numerusform>
            <numerusform>%2$ld de %1$ld transações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries [transactions]</source>
        <translation>
            <numerusform>%ld transação</numerusform>
            <numerusform>%ld transações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries [transactions]</source>
        <translation>
            <numerusform>%ld transação anulada</numerusform>
            <numerusform>%ld transações anuladas</numerusform>
        </translation>
    </message>
    <message>
        <source>A later change to these records also changed %@. Undo that change first.</source>
        <translation>Uma alteração posterior destes registros também alterou %@. Desfaça essa alteração primeiro.</translation>
    </message>
    <message>
        <source>After %@ of discounts</source>
        <translation>Após %@ de descontos</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@” twice, so one of its values would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Outro programa alterou “%@” no disco, e agora ele traz “%@” duas vezes, de modo que um dos valores se perderia. Suas alterações estão guardadas aqui: salve-as com outro nome em Exportar uma cópia.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@” twice.</source>
        <translation>Outro programa alterou “%@”, e agora ele traz “%@” duas vezes.</translation>
    </message>
    <message>
        <source>%@ owed [a tax amount]</source>
        <translation>%@ a pagar</translation>
    </message>
    <message>
        <source>Credit [the total of a credit note]</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/AAAA</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/AAAA</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Already in your books as a draft · %@</source>
        <translation>Já nos seus livros como rascunho · %@</translation>
    </message>
    <message>
        <source>%@ is a quote, which never counts in the books, so there is nothing to void.</source>
        <translation>%@ é um orçamento, que nunca entra na contabilidade, por isso não há nada para anular.</translation>
    </message>
    <message>
        <source>%@. Set to Ask first, which counts as Off: a read can’t wait for your approval, so agents read nothing until you choose Allow.</source>
        <translation>%@. Definido como “Perguntar primeiro”, que conta como “Desligado”: uma leitura não pode esperar a sua aprovação, por isso os agentes não leem nada até escolher “Permitir”.</translation>
    </message>
    <message>
        <source>Draft credit note</source>
        <translation>Rascunho de nota de crédito</translation>
    </message>
    <message>
        <source>Draft vendor credit</source>
        <translation>Rascunho de nota de crédito do fornecedor</translation>
    </message>
    <message>
        <source>No longer in the books</source>
        <translation>Já não está nos livros</translation>
    </message>
    <message>
        <source>The draft isn’t issued. Delete it instead.</source>
        <translation>O rascunho não foi emitido. Exclua-o em vez disso.</translation>
    </message>
    <message>
        <source>a document no longer in the books</source>
        <translation>um documento que já não está nos livros</translation>
    </message>
    <message>
        <source>an entry no longer in the books</source>
        <translation>um lançamento que já não está nos livros</translation>
    </message>
    <message>
        <source>bill from %@</source>
        <translation>fatura de fornecedor de %@</translation>
    </message>
    <message>
        <source>credit note</source>
        <translation>nota de crédito</translation>
    </message>
    <message>
        <source>credit note for %@</source>
        <translation>nota de crédito para %@</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>lançamento</translation>
    </message>
    <message>
        <source>invoice</source>
        <translation>fatura</translation>
    </message>
    <message>
        <source>invoice for %@</source>
        <translation>fatura para %@</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>orçamento</translation>
    </message>
    <message>
        <source>quote for %@</source>
        <translation>orçamento para %@</translation>
    </message>
    <message>
        <source>vendor credit</source>
        <translation>nota de crédito do fornecedor</translation>
    </message>
    <message>
        <source>vendor credit from %@</source>
        <translation>nota de crédito do fornecedor %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows can’t be read as trades and are left out: rows %@.</source>
        <translation>
            <numerusform>%ld linha não pode ser lida como operação e fica de fora: linha %@.</numerusform>
            <numerusform>%ld linhas não podem ser lidas como operações e ficam de fora: linhas %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@”, a key written in other letter case or with hidden marks, so its value would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Outro programa alterou “%@” no disco, e agora ele traz “%@”, uma chave escrita com outras maiúsculas e minúsculas ou com marcas ocultas, de modo que o valor dela se perderia. Suas alterações estão guardadas aqui: salve-as com outro nome em Exportar uma cópia.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@”, a key written in other letter case or with hidden marks.</source>
        <translation>Outro programa alterou “%@”, e agora ele traz “%@”, uma chave escrita com outras maiúsculas e minúsculas ou com marcas ocultas.</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <translation>Digite um número inteiro</translation>
    </message>
</context>
</TS>
